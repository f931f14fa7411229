#pragma once
// The six win fountains by their number in the win sequence's draw.

#include <memory>

#include "game/celebration/fountains/BaseCardAnimation.h"
#include "game/celebration/fountains/HeartOutline.h"

namespace tessaly {

class Node;

namespace CardAnimations {

constexpr int Count = 6;
// "FallCardAnimation" ... "FlowCardAnimation"; empty for a number out of range.
const char* Name(int number);
// Attaches fountain `number` (0 fall, 1 four lines, 2 outside, 3 circle, 4 heart, 5 flow) to
// host; nullptr for a number out of range. The heart needs its outline.
BaseCardAnimation* Attach(Node& host, int number, FountainStage stage, const HeartOutline& heart);

}  // namespace CardAnimations

}  // namespace tessaly
