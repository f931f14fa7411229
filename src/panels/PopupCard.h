#pragma once
// The card of a queued popup (the rules, rate-us): it rises from below the screen into place
// with an overshoot, and when the popup closes it sinks away with a pull-back, then the
// popup queue goes on and the popup is destroyed.

#include "scene/Tween.h"

namespace tessaly {

class Node;

namespace PopupCard {

inline constexpr float OffScreenY = -1280;

// Puts the card below the screen; after `delay` it rises to its place in `seconds`.
Tween Rise(Node* card, float delay, float seconds);
// The card sinks below the screen in `seconds`; then the queue goes on and `popup` goes.
Tween Sink(Node* card, float seconds, Node* popup);

}  // namespace PopupCard

}  // namespace tessaly
