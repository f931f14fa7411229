#pragma once
// What a pointer callback is told. Positions are screen pixels (y down); convert with
// Node::ScreenToLocal or Canvas::ScreenToCanvas.

#include "platform/Geometry.h"

namespace tessaly {

class Node;

struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the previous pointer event
  bool dragging = false;
  Node* pressed = nullptr;  // the node whose graphic the press hit
  Node* current = nullptr;  // the node whose graphic is under the pointer now (may be null)
};

}  // namespace tessaly
