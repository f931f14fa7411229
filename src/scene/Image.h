#pragma once
// A picture or a plain colour filling its node's rectangle. Without a sprite it fills the
// rectangle with its colour (masks, touch blockers); a sprite with borders can be sliced.

#include "scene/Graphic.h"
#include "scene/Sprite.h"

namespace tessaly {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite s) : sprite(s) {}

  Sprite sprite;
  // Stretch the sprite's middle and keep its borders (panel frames).
  bool sliced = false;
  // Fit the sprite into the rectangle keeping its proportions, centred.
  bool preserveAspect = false;
  // Draw nothing but still take touches.
  bool invisible = false;

  // Sets the node's rectangle size to the sprite's native size.
  void SetNativeSize();
  void Draw(const DrawContext& context) override;

 protected:
  Vec2 NaturalSize() const override { return sprite.NativeSize(); }

 private:
  void DrawSliced(const DrawContext& context, const RectF& area, Rgba tint) const;
};

}  // namespace tessaly
