#pragma once
// A picture to draw: a texture and the part of it to use (atlases), with optional nine-slice
// borders for frames that stretch without distorting their corners.

#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace tessaly {

struct Sprite {
  TextureId texture = 0;
  // Part of the texture in texture pixels; w == 0 means the whole texture (its native size is
  // then unknown to the scene, so give the rectangle where sizes matter).
  RectI source;
  // Nine-slice borders in texture pixels (drawn as borders / pixelsPerUnit canvas units).
  float borderLeft = 0;
  float borderBottom = 0;
  float borderRight = 0;
  float borderTop = 0;
  // Texture pixels per canvas unit: art drawn at 3 pixels per unit stays sharp on dense
  // screens yet keeps its designed size on the canvas.
  float pixelsPerUnit = 1;

  static Sprite Whole(TextureId texture, SizeI size) {
    return Sprite{texture, RectI{0, 0, size.width, size.height}};
  }
  bool Valid() const { return texture != 0; }
  bool HasBorders() const {
    return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0;
  }
  // Size on the canvas in canvas units.
  Vec2 NativeSize() const {
    const float ppu = UnitScale();
    return {static_cast<float>(source.w) / ppu, static_cast<float>(source.h) / ppu};
  }
  float UnitScale() const { return pixelsPerUnit > 0 ? pixelsPerUnit : 1; }
};

}  // namespace tessaly
