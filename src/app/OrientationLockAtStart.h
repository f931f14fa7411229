#pragma once
// Start-up: the window comes back in the shape the player left it, so the table starts in the
// orientation last used; but when the settings' orientation lock allows only the other kind,
// the window turns before the table is first laid out instead of a moment after.

namespace tessaly {

class Platform;

// Turns the screen to the kind `screenDirection` locks (1 portrait, 2 landscape; anything else
// locks nothing), leaving full screen first when the display has the other shape. True when the
// screen changed.
bool FitScreenToOrientationLock(Platform& platform, int screenDirection);

}  // namespace tessaly
