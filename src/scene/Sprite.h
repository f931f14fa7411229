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
  // Nine-slice borders in texture pixels (also canvas units when drawn).
  float borderLeft = 0;
  float borderBottom = 0;
  float borderRight = 0;
  float borderTop = 0;

  static Sprite Whole(TextureId texture, SizeI size) {
    return Sprite{texture, RectI{0, 0, size.width, size.height}};
  }
  bool Valid() const { return texture != 0; }
  bool HasBorders() const {
    return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0;
  }
  Vec2 NativeSize() const { return {static_cast<float>(source.w), static_cast<float>(source.h)}; }
};

}  // namespace tessaly
