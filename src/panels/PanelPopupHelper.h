#pragma once
// The queue that puts the popups (rules, rate-us, task complete, win) on screen one at a
// time, oldest first, at most one start a frame. A queued popup reports going away with
// PopupGone(); a popup whose node is destroyed or hidden without reporting is noticed in
// the next frame, so a panel that forgets cannot hold the queue for ever. A popup is
// therefore active from the frame after it starts until it goes away.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "scene/Component.h"

namespace tessaly {

// Resource paths of the queued popups and where each goes.
struct PopupPanelDetail {
  static constexpr const char* RulePanel = "Prefabs/RulePanel";
  static constexpr const char* RateUsPanel = "Prefabs/RateUsPanel";
  static constexpr const char* TaskCompletePanel = "Prefabs/TaskCompletePanel";
  static constexpr const char* WinPanel = "Prefabs/WinPanel";
  static const std::map<std::string, bool>& PanalInMainCanvas();
  static const std::map<std::string, bool>& PanalInTopCanvas();
};

class PanelPopupHelper : public Component {
 public:
  static PanelPopupHelper* Instance;

  // Puts one popup on screen and returns its node (null: nothing stays on screen).
  using PopupAction = std::function<Node*()>;

  std::deque<PopupAction> PanelPopupQueue;
  Node* TopCanvas = nullptr;
  Node* UiParent = nullptr;
  // A popup from the queue is on screen.
  bool IsPopupPanel = false;

  // Queues the popup stored at that resource path; its parent is decided now.
  void AddPopupPanel(const std::string& popupPanelPath);
  void AddPopupPanelAction(PopupAction action);
  // The queued popup on screen went away; the next one starts in the next frame.
  void PopupGone() { IsPopupPanel = false; }
  int QueuedCount() const { return static_cast<int>(PanelPopupQueue.size()); }

  // Where a popup of that path is placed: UiParent, TopCanvas or null for the top level.
  Node* ParentFor(const std::string& popupPanelPath) const;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  std::weak_ptr<Node> shown_;
  bool watching_ = false;
};

}  // namespace tessaly
