/*
 * Keeps handlers in a stack and offers a released back key to them from the top down until one
 * returns false. The scene's signal only sets a flag; Update clears it and dispatches, so several
 * releases before one update count once. Register and UnRegister also keep the scene's time scale
 * in step with the top entry and report entries that come and go through onPanelChange.
 */
#include "panels/BackKeyHelper.h"

#include <algorithm>

#include "scene/Scene.h"

namespace tessaly {

BackKeyHelper* BackKeyHelper::Init = nullptr;

void BackKeyHelper::Awake() {
  Init = this;
  backConnection_ = GetScene().onBack.Connect([this] { BackKeyReleasedThisFrame(); });
}

void BackKeyHelper::OnDestroy() {
  GetScene().onBack.Disconnect(backConnection_);
  if (Init == this) Init = nullptr;
}

std::string BackKeyHelper::Register(const std::string& panelName, BackKeyReleased func, bool ispop,
                                    float timeScale) {
  std::string name = panelName;
  if (name.empty()) name = "DefaultName" + std::to_string(emptyPanelName++);
  // Checked before anything is pushed, so a refused name leaves the stack and the time scale as
  // they were.
  if (IsRegistered(name)) throw DuplicateBackKeyError(name);
  PanelStack.push_back({std::move(func), ispop, name, timeScale});
  GetScene().Time().timeScale = timeScale;
  onPanelChange.Emit(name, true);
  return name;
}

void BackKeyHelper::UnRegister(const std::string& panelName) {
  if (panelName.empty()) return;
  for (int i = static_cast<int>(PanelStack.size()) - 1; i >= 0; --i) {
    if (PanelStack[static_cast<std::size_t>(i)].Key == panelName) {
      PanelStack.erase(PanelStack.begin() + i);
      onPanelChange.Emit(panelName, false);
      break;
    }
  }
  SetGameScale();
}

void BackKeyHelper::SetGameScale() {
  // With an empty stack the last time scale stays in force.
  if (!PanelStack.empty()) GetScene().Time().timeScale = PanelStack.back().TimeScale;
}

std::optional<BackKeyReleaseDelegate> BackKeyHelper::GetDelegateFromKey(const std::string& panelName) {
  for (index = 0; index < static_cast<int>(PanelStack.size()); ++index) {
    if (PanelStack[static_cast<std::size_t>(index)].Key == panelName)
      return PanelStack[static_cast<std::size_t>(index)];
  }
  index = -1;
  return std::nullopt;
}

bool BackKeyHelper::IsRegistered(const std::string& panelName) const {
  for (const auto& entry : PanelStack) {
    if (entry.Key == panelName) return true;
  }
  return false;
}

std::vector<std::string> BackKeyHelper::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : PanelStack) keys.push_back(entry.Key);
  return keys;
}

void BackKeyHelper::Update(float) {
  if (!released_) return;
  // Cleared even while BackKeyEnable is false, so that key press is not acted on later.
  released_ = false;
  if (BackKeyEnable) Dispatch();
}

void BackKeyHelper::Dispatch() {
  if (FullScreenAdVisible && FullScreenAdVisible()) {
    if (RefreshFullAd) RefreshFullAd(10);
    return;
  }
  // A handler may change the stack (hide its panel); the walk goes on below where it was.
  for (int i = static_cast<int>(PanelStack.size()) - 1; i >= 0;) {
    // Copied because the handler may erase its own entry while it runs.
    BackKeyReleaseDelegate entry = PanelStack[static_cast<std::size_t>(i)];
    if (!entry.Func || !entry.Func(entry.Key)) return;
    // From i = 2 with three entries, a handler that removes two leaves one, so the walk goes on at
    // min(2, 1) - 1 = 0.
    i = std::min(i, static_cast<int>(PanelStack.size())) - 1;
  }
}

}  // namespace tessaly
