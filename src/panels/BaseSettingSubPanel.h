#pragma once
// Base of the pages that open inside the settings page (the help page): they join its stack
// of sub-panels when they start, so the settings page's close button closes them one at a
// time, newest first, and lay their content block out for the orientation.

#include "scene/Component.h"

namespace tessaly {

class Canvas;
class SettingPanel;

class BaseSettingSubPanel : public Component {
 public:
  Node* BgContentRect = nullptr;
  // Waiting for the first layout before becoming visible.
  bool firstdisplay = false;
  SettingPanel* settingInstance = nullptr;
  Canvas* UICanvasScaler = nullptr;

  // Destroys the sub-panel and stops following orientation changes.
  virtual void HidePanel();
  // Leaves the settings page's stack when on top of it, then hides.
  virtual void PlayerBackAction();
  // Reference size by orientation; the content block's bottom and top offsets: landscape
  // 20 / -140 (under the settings page's title bar), portrait on a long screen 280 / -230,
  // other portrait 144 / -90.
  virtual void DeviceChangeOnOnScreenChange();
  void PlayBtnClick() {}

  // Subscribes the layout to orientation changes and runs it at once.
  void SubscribeLayout();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  int screenConnection_ = 0;
  bool inStack_ = false;
  friend class SettingPanel;
};

}  // namespace tessaly
