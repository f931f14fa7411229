/*
 * Gives panels a shared way to follow the screen's orientation and to hold the back key.
 * SetScreenChangeEvent hides the node, connects to DeviceChange and runs the layout, which makes
 * the node visible again on its first pass; CancelScreenChangeEvent ends the connection.
 * RegisterBackKey routes the key to the virtual OnBackKeyPressed and notes the name in backKeys_,
 * so that a panel gives up only names it took itself.
 */
#include "panels/BasePopupPanel.h"

#include <algorithm>

#include "game/table/DeviceChange.h"
#include "panels/BackKeyHelper.h"
#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

BasePopupPanel::~BasePopupPanel() = default;

bool BasePopupPanel::Landscape() const { return DeviceChange::LandscapeNow(GetScene().ScreenSize()); }

void BasePopupPanel::FitCanvas(Canvas& canvas, bool landscape) {
  canvas.SetReferenceSize(landscape ? Canvas::kLandscapeReference : Canvas::kPortraitReference);
  canvas.SetFitArea(FitArea(landscape));
}

void BasePopupPanel::DeviceChangeOnOnScreenChange() {
  if (!CanvasScaler) CanvasScaler = GetNode().GetCanvas();
  if (CanvasScaler) FitCanvas(*CanvasScaler, Landscape());
  // Later layouts skip this, so a screen change does not reactivate a node that was switched off
  // meanwhile.
  if (firstshow) GetNode().SetActive(true);
  firstshow = false;
}

void BasePopupPanel::SetScreenChangeEvent() {
  GetNode().SetActive(false);
  firstshow = true;
  // A panel shown twice without hiding keeps its one connection; without DeviceChange it is still
  // laid out below.
  if (!screenConnection_ && DeviceChange::Instance) {
    screenConnection_ =
        DeviceChange::Instance->OnScreenChange.Connect([this] { DeviceChangeOnOnScreenChange(); });
  }
  DeviceChangeOnOnScreenChange();
}

void BasePopupPanel::CancelScreenChangeEvent() {
  if (screenConnection_ && DeviceChange::Instance) {
    DeviceChange::Instance->OnScreenChange.Disconnect(screenConnection_);
  }
  // Zero means not connected, so a repeated cancel does nothing and a later show connects again.
  screenConnection_ = 0;
}

bool BasePopupPanel::OnBackKeyPressed(const std::string&) { return false; }

void BasePopupPanel::RegisterBackKey(const std::string& name) {
  BackKeyHelper* keys = BackKeyHelper::Init;
  if (!keys) return;
  try {
    keys->Register(name, [this](const std::string& key) { return OnBackKeyPressed(key); });
    // Reached only when Register did not throw, so a refused name is not recorded.
    backKeys_.push_back(name);
  } catch (const DuplicateBackKeyError& error) {
    Log(std::string("back key already registered: ") + error.what());
  }
}

void BasePopupPanel::UnRegisterBackKey(const std::string& name) {
  auto it = std::find(backKeys_.begin(), backKeys_.end(), name);
  if (it == backKeys_.end()) return;
  backKeys_.erase(it);
  if (BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(name);
}

void BasePopupPanel::ClearFromSource() {
  // The table's banner hook does nothing on a desktop; only the source is cleared.
  if (FromSource == PanelFromSource::NewGamePage) FromSource = PanelFromSource::None;
}

void BasePopupPanel::OnDestroy() {
  CancelScreenChangeEvent();
  while (!backKeys_.empty()) UnRegisterBackKey(backKeys_.back());
}

}  // namespace tessaly
