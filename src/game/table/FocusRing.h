#pragma once
// A keyboard focus ring: a bright outline with a soft tint inside, drawn around a rectangle of
// its parent's space. The table draws one around the focused cards, another around a picked-up
// run; panels draw one around the focused button.

#include "scene/Rgba.h"
#include "platform/Geometry.h"

namespace tessaly {

class Image;
class Node;

class FocusRing {
 public:
  // Builds the ring (hidden) under parent, drawn above the parent's earlier children.
  FocusRing(Node* parent, const char* name, Rgba colour);

  // Surrounds the rectangle centred at (x, y), w by h units, `margin` units outside it.
  void Surround(float x, float y, float w, float h, float margin);
  void Hide();
  bool Shown() const;
  Node* GetNode() const { return node_; }

 private:
  Node* node_ = nullptr;
  Image* fill_ = nullptr;
  Image* edges_[4] = {};
};

}  // namespace tessaly
