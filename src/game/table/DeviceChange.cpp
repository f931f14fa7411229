/*
 * Decides for each resize of the scene whether the layout is redone now, later, or after the
 * window has been asked for another shape. OnSizeChanged makes that choice, and accepted sizes go
 * through Announce, which remembers the size and emits OnScreenChange. Allow both sets the
 * permitted kinds and retries a change that was held back, so releasing the rotation is enough to
 * bring the layout up to date.
 */
#include "game/table/DeviceChange.h"

#include <utility>

#include "records/APPGlobalSetting.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {

DeviceChange* DeviceChange::Instance = nullptr;

namespace {
// Read afresh at each call, so a changed setting counts from the next decision on: 0 follows the
// window, 1 holds portrait, 2 holds landscape.
int Lock() { return APPGlobalSetting::Instance().ScreenDirection; }
}  // namespace

int DeviceChange::OrientationOf(SizeI screen) {
  if (screen.width <= 0 || screen.height <= 0) return 0;
  return screen.height >= screen.width ? 1 : 3;
}

bool DeviceChange::LandscapeNow(SizeI screen) {
  if (Instance) return IsLandscape(Instance->ScreenOrientation);
  return IsLandscape(OrientationOf(screen));
}

void DeviceChange::Awake() {
  Instance = this;
  // The starting size is recorded without emitting, so DelayToCheck can later tell whether the
  // window changed in between.
  announced_ = GetScene().ScreenSize();
  ScreenOrientation = OrientationOf(announced_);
  resizeConnection_ = GetScene().onResized.Connect([this](SizeI size) { OnSizeChanged(size); });
}

void DeviceChange::OnDestroy() {
  GetScene().onResized.Disconnect(resizeConnection_);
  // A notifier that has since taken over the pointer keeps it.
  if (Instance == this) Instance = nullptr;
}

void DeviceChange::OnSizeChanged(SizeI screen) {
  const int present = OrientationOf(screen);
  if (!checkScreen || present == 0) return;
  switch (Lock()) {
    case 0:
      // Only the fact of waiting is stored, not the size. Allow reads the size again, so several
      // resizes during a lock end in one layout.
      if (IsLandscape(present) ? !landscapeAllowed_ : !portraitAllowed_) {
        turnWaiting_ = true;
        return;
      }
      nowScreen = present;
      break;
    case 1:
      // Nothing is announced after a request: a window that takes the size reports a new resize,
      // which passes this test and is announced then.
      if (TurnWindowTo(1)) return;
      nowScreen = 1;
      break;
    case 2:
      if (TurnWindowTo(3)) return;
      nowScreen = 3;
      break;
    default: break;
  }
  turnWaiting_ = false;
  ScreenOrientation = nowScreen;
  Announce(screen);
}

void DeviceChange::Announce(SizeI screen) {
  announced_ = screen;
  OnScreenChange.Emit();
}

bool DeviceChange::TurnWindowTo(int code) {
  SizeI screen = GetScene().ScreenSize();
  if (IsLandscape(OrientationOf(screen)) == IsLandscape(code)) return false;
  // A square window turned is the same window: asking for it again would only bring the
  // same size back, over and over. It takes the locked shape's layout as it stands.
  if (screen.width == screen.height) return false;
  if (!requestScreenSize) return false;
  requestScreenSize({screen.height, screen.width});
  return true;
}

void DeviceChange::Allow(bool portrait, bool landscape) {
  portraitAllowed_ = portrait;
  landscapeAllowed_ = landscape;
  // The flags are set first because OnSizeChanged reads them; a kind still not allowed simply goes
  // on waiting.
  if (turnWaiting_ && checkScreen) OnSizeChanged(GetScene().ScreenSize());
}

void DeviceChange::LockForPlay() { AutoRotateSetting(false, false); }

void DeviceChange::ReleaseAfterPlay() { InitScreenRotate(); }

void DeviceChange::AutoRotateSetting(bool all, bool lockAll) {
  if (Lock() != 0) return;
  if (all) {
    Allow(true, true);
    return;
  }
  const bool landscape = IsLandscape(OrientationOf(GetScene().ScreenSize()));
  // With a 1280 by 720 window and lockAll false, landscape stays allowed and portrait does not;
  // with lockAll both are refused.
  Allow(!landscape && !lockAll, landscape && !lockAll);
}

void DeviceChange::InitScreenRotate() {
  switch (Lock()) {
    case 1: Allow(true, false); break;
    case 2: Allow(false, true); break;
    default: AutoRotateSetting(true, false); break;
  }
}

void DeviceChange::DelayToCheck(float delay) {
  GetNode().StartRoutine([this, delay]() -> Routine {
    co_await WaitRealSeconds(delay);
    InitGameSetting();
    if (Lock() != 1 && Lock() != 2) {
      checkScreen = true;
      // The window may have changed before the check began; the layout made at the start
      // stands otherwise.
      const SizeI screen = GetScene().ScreenSize();
      if (screen.width != announced_.width || screen.height != announced_.height) OnSizeChanged(screen);
      AutoRotateSetting(true, false);
    }
    co_await WaitRealSeconds(0.2);
    checkScreen = true;
    InitScreenRotate();
  });
}

void DeviceChange::InitGameSetting() {
  const int lock = Lock();
  if (lock != 1 && lock != 2) {
    AutoRotateSetting(true, false);
    return;
  }
  const int code = lock == 1 ? 1 : 3;
  Allow(lock == 1, lock == 2);
  TurnWindowTo(code);
  ScreenOrientation = code;
  // Announced even at an unchanged size, since ScreenOrientation may now differ from the window's
  // shape, as with a square window locked to landscape.
  Announce(GetScene().ScreenSize());
}

}  // namespace tessaly
