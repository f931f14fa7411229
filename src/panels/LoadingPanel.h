#pragma once
// The busy indicator shown while a deal is being fetched: a dimmed screen that swallows
// touches and the back key, with a spinner turning clockwise once a second on real time
// (a paused game does not stop it). Created for each use and destroyed by EndLoading.

#include "scene/Component.h"
#include "scene/Tween.h"

namespace tessaly {

struct PanelStyle;

class LoadingPanel : public Component {
 public:
  static constexpr const char* Path = "Prefabs/LoadingPanel";
  static LoadingPanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the panel from its template on the top canvas when there is none, then starts it.
  static LoadingPanel* Open();

  Node* LoadingTranform = nullptr;

  void StartLoading();
  void EndLoading();

 protected:
  void OnDestroy() override;

 private:
  Tween spin_;
  bool registered_ = false;
};

}  // namespace tessaly
