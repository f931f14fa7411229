/*
 * Keeps popups waiting as functions and runs them one after another. Adding by path wraps the
 * creation of the panel in such a function; Update first checks that the popup on screen is still
 * there, then starts the front of the queue if the way is free. IsPopupPanel is the gate: it
 * closes before a popup starts and opens through PopupGone, through the check in Update, or when
 * the function returned no node.
 */
#include "panels/PanelPopupHelper.h"

#include "panels/PanelLayer.h"
#include "platform/Log.h"
#include "scene/Node.h"

namespace tessaly {

PanelPopupHelper* PanelPopupHelper::Instance = nullptr;

const std::map<std::string, bool>& PopupPanelDetail::PanalInMainCanvas() {
  static const std::map<std::string, bool> map{
      {RulePanel, false}, {RateUsPanel, false}, {WinPanel, true}};
  return map;
}

const std::map<std::string, bool>& PopupPanelDetail::PanalInTopCanvas() {
  static const std::map<std::string, bool> map{{TaskCompletePanel, true}};
  return map;
}

void PanelPopupHelper::Awake() {
  Instance = this;
  if (PanelLayer* layer = GetNode().GetComponent<PanelLayer>()) {
    UiParent = layer->UiParent();
    TopCanvas = layer->TopCanvas();
  }
}

void PanelPopupHelper::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Only an entry with the value true picks a parent: WinPanel gives UiParent and TaskCompletePanel
// gives TopCanvas, while RulePanel is listed with false and gives null, just as an unlisted path
// does.
Node* PanelPopupHelper::ParentFor(const std::string& path) const {
  auto holds = [&path](const std::map<std::string, bool>& map) {
    auto it = map.find(path);
    return it != map.end() && it->second;
  };
  if (holds(PopupPanelDetail::PanalInMainCanvas())) return UiParent;
  if (holds(PopupPanelDetail::PanalInTopCanvas())) return TopCanvas;
  return nullptr;
}

void PanelPopupHelper::AddPopupPanel(const std::string& popupPanelPath) {
  // Both parents are null until Awake has found a PanelLayer, so a popup queued earlier keeps a
  // null parent even if the layer turns up before it starts.
  Node* parent = ParentFor(popupPanelPath);
  AddPopupPanelAction([popupPanelPath, parent]() -> Node* {
    if (!PanelLayer::Instance) return nullptr;
    return PanelLayer::Instance->CreateFromTemplate(popupPanelPath, parent);
  });
}

void PanelPopupHelper::AddPopupPanelAction(PopupAction action) {
  PanelPopupQueue.push_back(std::move(action));
}

void PanelPopupHelper::Update(float) {
  if (IsPopupPanel && watching_) {
    // Gone without a word: destroyed, being destroyed or hidden.
    auto node = shown_.lock();
    // The node is held weakly, so a destroyed one shows up as an empty lock and not as a dangling
    // pointer.
    if (!node || node->IsDestroying() || !node->ActiveInHierarchy()) {
      Log("a queued popup went away without reporting it; the queue goes on");
      IsPopupPanel = false;
    }
  }
  if (IsPopupPanel || PanelPopupQueue.empty()) return;
  // Moved out and popped before it runs, so an action may queue further popups without disturbing
  // itself.
  PopupAction action = std::move(PanelPopupQueue.front());
  PanelPopupQueue.pop_front();
  // Set before the action runs, so that a PopupGone called from inside it is not overwritten
  // afterwards.
  IsPopupPanel = true;
  Node* shown = action ? action() : nullptr;
  watching_ = shown != nullptr;
  shown_ = shown ? shown->Weak() : std::weak_ptr<Node>{};
  // Nothing stays on screen to wait for: the next popup may start in the next frame.
  if (!shown) IsPopupPanel = false;
}

}  // namespace tessaly
