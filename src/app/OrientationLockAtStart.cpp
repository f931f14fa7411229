#include "app/OrientationLockAtStart.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace tessaly {
namespace {
// As the table counts it: a square screen is portrait.
bool Landscape(const Platform& platform) {
  const SizeI screen = platform.ScreenSize();
  return screen.width > screen.height;
}
}  // namespace

bool FitScreenToOrientationLock(Platform& platform, int screenDirection) {
  if (screenDirection != 1 && screenDirection != 2) return false;
  const bool wantLandscape = screenDirection == 2;
  if (Landscape(platform) == wantLandscape) return false;
  if (platform.FullScreen()) {
    Log("the orientation lock does not fit this display; the game starts in a window");
    platform.SetFullScreen(false);
    if (Landscape(platform) == wantLandscape) return true;
  }
  const SizeI screen = platform.ScreenSize();
  if (screen.width == screen.height) return false;  // turned, it is the same window
  platform.RequestScreenSize({screen.height, screen.width});
  return true;
}

}  // namespace tessaly
