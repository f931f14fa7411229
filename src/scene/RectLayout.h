#pragma once
// The UI rectangle of a node: anchors in the parent's rectangle, pivot, size delta and
// anchored position, as a layout designer sets them. All in canvas units, y up; (0, 0) is
// the parent's bottom-left corner for anchors and the own bottom-left corner for the pivot.

#include "platform/Geometry.h"

namespace tessaly {

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // Size added to the anchored span: with both anchors equal it is the size itself.
  Vec2 sizeDelta{100, 100};
  // Pivot's offset from the anchor reference point (the anchors blended by the pivot).
  Vec2 anchoredPosition{0, 0};
};

}  // namespace tessaly
