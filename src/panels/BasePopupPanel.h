#pragma once
// Base of the full-screen panels. A panel stays invisible until it has been laid out for the
// present orientation, is laid out again on every change of the screen while it is shown,
// and keeps its back-key registrations so that destroying it (even in the middle of an
// animation) takes them off the stack. Derived panels override the six operations below,
// in this order.

#include <string>
#include <vector>

#include "panels/PanelFromSource.h"
#include "platform/Geometry.h"
#include "scene/Canvas.h"
#include "scene/Component.h"

namespace tessaly {

class BasePopupPanel : public Component {
 public:
  ~BasePopupPanel() override;

  PanelFromSource FromSource = PanelFromSource::None;
  // The canvas the panel is scaled by, found on first use.
  Canvas* CanvasScaler = nullptr;
  // Waiting for the first layout before becoming visible.
  bool firstshow = false;

  // Panel canvases fit only the panels' part of the reference (see Canvas::kPortraitPanelArea).
  static constexpr Vec2 kLandscapeFitArea = Canvas::kLandscapePanelArea;
  static constexpr Vec2 kPortraitFitArea = Canvas::kPortraitPanelArea;

  // Lays the panel out for the present orientation: reference size 1280 × 720 in landscape
  // (fitting kLandscapeFitArea), 720 × 1280 in portrait (fitting kPortraitFitArea); the
  // first layout after SetScreenChangeEvent makes it visible.
  virtual void DeviceChangeOnOnScreenChange();
  // Gives a panel canvas the reference size (and fit area) of the orientation.
  static void FitCanvas(Canvas& canvas, bool landscape);
  static Vec2 FitArea(bool landscape) { return landscape ? kLandscapeFitArea : kPortraitFitArea; }
  virtual void ShowPanel() {}
  virtual void HidePanel() {}
  // Hides the panel, subscribes to screen changes and lays it out at once (showing it).
  virtual void SetScreenChangeEvent();
  virtual void CancelScreenChangeEvent();
  // The back-key handler; true passes the key on.
  virtual bool OnBackKeyPressed(const std::string& key);
  void PlayBtnClick() {}

  // Whether the panel lays out for landscape now.
  bool Landscape() const;
  bool Subscribed() const { return screenConnection_ != 0; }
  // Registers the back key under name with OnBackKeyPressed (IsPop false, time scale 1); a
  // name already registered is logged and left as it is.
  void RegisterBackKey(const std::string& name);
  void UnRegisterBackKey(const std::string& name);
  // On hide: a panel opened from the table gives the table its banner hook back.
  void ClearFromSource();

 protected:
  void OnDestroy() override;

 private:
  int screenConnection_ = 0;
  std::vector<std::string> backKeys_;
};

}  // namespace tessaly
