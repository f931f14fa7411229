#pragma once
// The short notice after a share ("Thanks for sharing!" or that it was cancelled): fully
// shown for HoldSeconds, then fading out in FadeSeconds. Lives on the top canvas; the share
// bridge's report shows it.

#include <string>

#include "scene/Component.h"
#include "scene/Tween.h"

namespace tessaly {

class CanvasGroup;
class Text;
struct PanelStyle;

class ShareNoticePanel : public Component {
 public:
  static ShareNoticePanel* Instance;
  static constexpr float HoldSeconds = 0.3f;

  // Builds the hidden notice under parent.
  static ShareNoticePanel* Build(Node* parent, const PanelStyle& style);

  CanvasGroup* GroupControl = nullptr;
  Node* Item = nullptr;
  Text* ShareStatusText = nullptr;
  float alpha = 1;

  void Show(bool success);
  // The notice with any one-line text.
  void ShowText(const std::string& text);
  bool Showing() const;

 protected:
  void OnDestroy() override;

 private:
  Tween fade_;
};

}  // namespace tessaly
