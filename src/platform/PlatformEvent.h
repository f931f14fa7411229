#pragma once
// What the outside world tells the game between frames.

#include "platform/Geometry.h"

namespace tessaly {

struct PlatformEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Back,     // Escape or the Android back key
    Resized,  // the screen became size (this is how orientation changes arrive)
    Paused,   // minimised or focus lost
    Resumed,  // restored or focus regained
    Quit,     // the window is closing or a termination signal arrived
  };
  Type type = Type::PointerMove;
  Vec2 position;  // pointer events: screen pixels
  SizeI size;     // Resized
};

}  // namespace tessaly
