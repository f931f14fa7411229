/*
 * Runs the life of a page opened within the settings panel. Start joins that panel's stack if the
 * panel exists, the layout follows screen changes while subscribed, and PlayerBackAction leaves
 * the stack before destroying the node. Before leaving the stack, settingInstance is compared with
 * the current SettingPanel::Instance, so a page does not call into a settings panel that is no
 * longer the current one.
 */
#include "panels/BaseSettingSubPanel.h"

#include "game/table/DeviceChange.h"
#include "panels/BasePopupPanel.h"
#include "game/table/ScreenLayout.h"
#include "panels/SettingPanel.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

void BaseSettingSubPanel::Start() {
  if (SettingPanel::Instance) {
    settingInstance = SettingPanel::Instance;
    settingInstance->AddSubPanel2Stack(this, true, false);
  }
}

void BaseSettingSubPanel::HidePanel() {
  // Disconnected first so that no screen change reaches a node being destroyed; OnDestroy can
  // repeat this without effect.
  Unsubscribe();
  GetNode().Destroy();
}

void BaseSettingSubPanel::PlayerBackAction() {
  if (settingInstance && SettingPanel::Instance == settingInstance && settingInstance->TopSubPanel() == this) {
    settingInstance->AddSubPanel2Stack(this, false, false);
  }
  HidePanel();
}

void BaseSettingSubPanel::DeviceChangeOnOnScreenChange() {
  const SizeI screen = GetScene().ScreenSize();
  const bool landscape = DeviceChange::LandscapeNow(screen);
  if (!UICanvasScaler) UICanvasScaler = GetNode().GetCanvas();
  if (UICanvasScaler) BasePopupPanel::FitCanvas(*UICanvasScaler, landscape);
  if (BgContentRect) {
    float bottom = 144;
    float top = -90;
    if (landscape) {
      // Its own bar tucks under the settings page's title bar, as in portrait.
      bottom = 20;
    } else if (ScreenLayout::IsLongScreen(screen)) {
      bottom = 280;
      top = -230;
    }
    const Vec2 size = BgContentRect->SizeDelta();
    BgContentRect->SetAnchors({0.5f, 0}, {0.5f, 1});
    // The anchors span the parent's height, so the height given is minus both margins: in ordinary
    // portrait -90 - 144 = -234, and the offset set next is (144 - 90) / 2 = 27.
    BgContentRect->SetSizeDelta({size.x, top - bottom});
    BgContentRect->SetAnchoredPosition({BgContentRect->AnchoredPosition().x, (bottom + top) / 2});
  }
  if (firstdisplay) GetNode().SetActive(true);
  firstdisplay = false;
}

void BaseSettingSubPanel::SubscribeLayout() {
  if (!screenConnection_ && DeviceChange::Instance) {
    screenConnection_ = DeviceChange::Instance->OnScreenChange.Connect([this] { DeviceChangeOnOnScreenChange(); });
  }
  DeviceChangeOnOnScreenChange();
}

void BaseSettingSubPanel::Unsubscribe() {
  if (screenConnection_ && DeviceChange::Instance) DeviceChange::Instance->OnScreenChange.Disconnect(screenConnection_);
  screenConnection_ = 0;
}

void BaseSettingSubPanel::OnDestroy() {
  Unsubscribe();
  // Covers a page destroyed by another route than PlayerBackAction, such as a direct HidePanel,
  // while it is still on the stack.
  if (inStack_ && SettingPanel::Instance == settingInstance && settingInstance) {
    settingInstance->AddSubPanel2Stack(this, false, false);
  }
}

}  // namespace tessaly
