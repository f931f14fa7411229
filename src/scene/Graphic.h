#pragma once
// Base of the drawn components (Image, Text): colour with alpha, and whether touches can
// hit it. A graphic fills its node's rectangle; on a plain node it uses its own natural size
// centred on the node.

#include "scene/Component.h"
#include "scene/DrawContext.h"
#include "scene/Rgba.h"

namespace tessaly {

class Graphic : public Component {
 public:
  Rgba color;
  // False: touches pass through to whatever lies below.
  bool raycastTarget = true;

  // Colour with the alpha of the node's CanvasGroup ancestors multiplied in.
  float EffectiveAlpha() const;
  // The area touches hit and drawing fills, in local space (bottom-left corner, y up).
  virtual RectF DrawRect() const;
  // Whether a point in local space hits this graphic.
  virtual bool HitLocal(Vec2 local) const;
  virtual void Draw(const DrawContext& context) = 0;

 protected:
  // Natural size when the node has no rectangle.
  virtual Vec2 NaturalSize() const { return {}; }
};

}  // namespace tessaly
