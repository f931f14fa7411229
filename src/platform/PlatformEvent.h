#pragma once
// What the outside world tells the game between frames.

#include <string>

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
    Key,      // a key other than Escape went down (or repeats, for the arrows and Tab)
    Text,     // text typed while a text field asked for text input (see Platform::SetTextInput)
  };
  Type type = Type::PointerMove;
  Vec2 position;  // pointer events: screen pixels
  SizeI size;     // Resized
  // Key: "Left", "Right", "Up", "Down", "Enter", "Space", "Tab", "Backspace", "F11", a capital
  // letter or digit, or the desktop's own name for any other key; with the modifiers held.
  std::string key;
  std::string text;  // Text: what was typed, in UTF-8
  bool ctrl = false;
  bool shift = false;
};

}  // namespace tessaly
