#pragma once
// The orientation notifier: turns size changes of the screen into orientation codes (1
// portrait, 3 landscape; a window taller than wide is portrait) and fires OnScreenChange when
// the layout must be redone. The settings' orientation lock (ScreenDirection) keeps the
// window in the locked shape, and rotation locked during play holds a turn to the other kind
// until it is released. On a desktop every accepted size change also changes the canvas
// extent, so the layout is redone for it even when the orientation code stays the same;
// while play holds the rotation (the deal, the win animation) every size change waits,
// since any new layout would move the cards in flight.

#include <functional>

#include "platform/Geometry.h"
#include "scene/Component.h"
#include "scene/Signal.h"

namespace tessaly {

class DeviceChange : public Component {
 public:
  static DeviceChange* Instance;

  // 1 for a screen taller than wide (or square), 3 for a wider one; 0 for no size.
  static int OrientationOf(SizeI screen);
  static bool IsLandscape(int code) { return code > 2; }
  // Landscape by the present notifier, else by the screen's shape.
  static bool LandscapeNow(SizeI screen);

  // Orientation code the layout was last made for.
  int ScreenOrientation = 1;
  // Size changes are acted on only once this is true (the start-up check sets it).
  bool checkScreen = false;
  // Orientation code derived from the last size change.
  int nowScreen = 0;
  // The layout must be redone.
  Signal<> OnScreenChange;
  // Asks the window to take this size (turning it back to the locked shape); may be empty.
  std::function<void(SizeI)> requestScreenSize;

  // Applies the orientation lock of the settings: a locked kind turns the window to it and
  // announces the layout; automatic allows every turn.
  void InitGameSetting();
  // Allows the turns the orientation lock permits.
  void InitScreenRotate();
  // With the lock off: all turns allowed, or only those within the present kind (lockAll: none).
  void AutoRotateSetting(bool all, bool lockAll);
  // The deal and the win animation: no turn to the other kind until ReleaseAfterPlay (a
  // resize within the kind is laid out at once).
  void LockForPlay();
  void ReleaseAfterPlay();
  // Fires OnScreenChange.
  void TestScreenForChange() { OnScreenChange.Emit(); }
  // The start-up check: after `delay` seconds applies the lock and starts watching size
  // changes (announcing the present orientation), 0.2 s later allows the lock's turns.
  void DelayToCheck(float delay);

  bool PortraitAllowed() const { return portraitAllowed_; }
  bool LandscapeAllowed() const { return landscapeAllowed_; }
  // A size change arrived while rotation was locked and waits for the release.
  bool TurnWaiting() const { return turnWaiting_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSizeChanged(SizeI screen);
  // Asks the window for the locked kind when it has the other shape; true when it asked.
  bool TurnWindowTo(int code);
  void Allow(bool portrait, bool landscape);
  void Announce(SizeI screen);

  bool portraitAllowed_ = true;
  bool landscapeAllowed_ = true;
  bool turnWaiting_ = false;
  SizeI announced_;  // the screen the last layout was announced for
  int resizeConnection_ = 0;
};

}  // namespace tessaly
