/*
 * Draws a sprite or a flat colour over the graphic's area. Draw first settles the area, shrinking
 * it if proportions must be kept, and then issues either one quad or, through DrawSliced, up to
 * nine. Slicing therefore works inside the fitted area, not the full rectangle.
 */
#include "scene/Image.h"

#include <algorithm>

#include "scene/Node.h"

namespace tessaly {

void Image::SetNativeSize() {
  // RectSize adds the size delta to the anchor span, so the result equals the native size only
  // where the anchors coincide. A plain node gains a rectangle here.
  if (sprite.source.w > 0 && sprite.source.h > 0) GetNode().SetSizeDelta(sprite.NativeSize());
}

void Image::Draw(const DrawContext& context) {
  if (invisible) return;
  RectF area = DrawRect();
  if (!sprite.Valid()) {
    context.FillQuad(area, color);
    return;
  }
  const RectI* source = sprite.source.w > 0 ? &sprite.source : nullptr;
  if (preserveAspect && source && source->h > 0 && area.h > 0) {
    float spriteAspect = static_cast<float>(source->w) / static_cast<float>(source->h);
    float areaAspect = area.w / area.h;
    // A 200×100 sprite in a 100×100 area has aspect 2 against 1, so the height becomes 50 and y
    // moves up by 25.
    if (spriteAspect > areaAspect) {
      float h = area.w / spriteAspect;
      area = {area.x, area.y + (area.h - h) * 0.5f, area.w, h};
    } else {
      float w = area.h * spriteAspect;
      area = {area.x + (area.w - w) * 0.5f, area.y, w, area.h};
    }
  }
  if (sliced && source && sprite.HasBorders()) {
    DrawSliced(context, area, color);
  } else {
    context.DrawQuad(sprite.texture, source, area, color);
  }
}

void Image::DrawSliced(const DrawContext& context, const RectF& area, Rgba tint) const {
  const RectI& src = sprite.source;
  const float ppu = sprite.UnitScale();
  float l = sprite.borderLeft / ppu, r = sprite.borderRight / ppu;
  float b = sprite.borderBottom / ppu, t = sprite.borderTop / ppu;
  // A rectangle smaller than its borders shrinks them in proportion.
  if (l + r > area.w && l + r > 0) {
    // With borders of 30 and 30 in a width of 40, f is 2/3 and each becomes 20; the middle column
    // is then empty and gets skipped below.
    float f = area.w / (l + r);
    l *= f;
    r *= f;
  }
  if (b + t > area.h && b + t > 0) {
    float f = area.h / (b + t);
    b *= f;
    t *= f;
  }
  float lx[4] = {area.x, area.x + l, area.x + area.w - r, area.x + area.w};
  float ly[4] = {area.y, area.y + b, area.y + area.h - t, area.y + area.h};  // bottom up
  int tx[4] = {src.x, src.x + static_cast<int>(sprite.borderLeft),
               src.x + src.w - static_cast<int>(sprite.borderRight), src.x + src.w};
  int ty[4] = {src.y, src.y + static_cast<int>(sprite.borderTop),
               src.y + src.h - static_cast<int>(sprite.borderBottom), src.y + src.h};  // top down
  for (int row = 0; row < 3; ++row) {
    // Local rows run upwards and texture rows downwards, so the bottom row 0 takes texture row 2.
    int texRow = 2 - row;
    for (int col = 0; col < 3; ++col) {
      RectF piece{lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]};
      RectI part{tx[col], ty[texRow], tx[col + 1] - tx[col], ty[texRow + 1] - ty[texRow]};
      if (piece.w <= 0 || piece.h <= 0 || part.w <= 0 || part.h <= 0) continue;
      context.DrawQuad(sprite.texture, &part, piece, tint);
    }
  }
}

}  // namespace tessaly
