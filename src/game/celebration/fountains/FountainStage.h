#pragma once
// What a card fountain needs from the table: the animation layer it plays in, the collected
// cards, the screen's shape, the two table places it aims at, and the hand-back at its end.
// Positions are canvas units in the animation layer's frame (the canvas centre is 0, y up).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Geometry.h"
#include "scene/Vec3.h"

namespace tessaly {

class Node;

struct FountainStage {
  Node* animationLayer = nullptr;  // areas are made under it
  std::vector<Node*> collection;   // collected cards, in collection order (each pile ace first)
  Vec2 referenceSize{720, 1280};   // of the orientation
  Vec2 canvasSize{720, 1280};      // the table canvas as drawn
  SizeI screenPixels{720, 1280};
  bool portrait = true;
  bool leftHand = false;
  Vec3 stockPosition;              // the stock button
  Vec3 collectionPlace;            // the first collected pile
  Vec2 cardSize{66, 95};           // a card's face as drawn
  // The animation has ended (once, by its timer or by a touch).
  std::function<void()> winGameEndAction;
  // Whether the player's primary pointer is down this frame.
  std::function<bool()> pointerDown;
  // A still picture of the card as it is drawn now, made under parent (the trails).
  std::function<Node*(Node* card, Node* parent)> stillCopy;
  // Puts a card back where the table keeps collected cards, hidden, before the areas go.
  std::function<void(Node* card)> returnCard;
  std::uint32_t seed = 0;          // 0: seeded from the device
};

}  // namespace tessaly
