/*
 * Draws textured and plain rectangles given in a node's local units. The world matrix takes them
 * to canvas units and the canvas takes those to pixels, with the group alpha multiplied into the
 * colour. Textured quads keep their turn, while fills cover an upright box.
 */
#include "scene/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/Canvas.h"

namespace tessaly {

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}

float DrawContext::Scale() const { return canvas.ScaleFactor(); }

void DrawContext::DrawQuad(TextureId texture, const RectI* source, const RectF& local,
                           Rgba tint) const {
  if (texture == 0 || local.w <= 0 || local.h <= 0) return;
  tint.a *= groupAlpha;
  if (tint.a <= 0) return;
  const Affine2& m = world;
  // Axis scales and turn; a mirrored matrix is drawn unmirrored, turned by its y axis.
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float sy = std::sqrt(m.c * m.c + m.d * m.d);
  if (sx == 0 || sy == 0) return;
  // Both scales are positive lengths, so a mirror must not leak into the angle: with a = -1 and d
  // = 1 the x axis would read as a half turn, but the y axis gives 0 and the picture stays
  // upright.
  float angle = m.Determinant() >= 0 ? std::atan2(m.b, m.a) * kRadToDeg
                                     : std::atan2(-m.c, m.d) * kRadToDeg;
  float k = Scale();
  Vec2 origin = canvas.CanvasToScreen({m.tx, m.ty});
  // The rectangle as it lies before turning, its top edge at local.y + local.h because canvas y
  // points up. A 100 x 40 quad centred on an origin at pixel (300, 200), with k = 2 and no
  // scaling, gets the corner (200, 160), the size 200 x 80 and the pivot (100, 40).
  RectF dest{origin.x + local.x * sx * k, origin.y - (local.y + local.h) * sy * k,
             local.w * sx * k, local.h * sy * k};
  Vec2 pivot{origin.x - dest.x, origin.y - dest.y};
  if (OffScreen(local)) return;
  // The renderer turns clockwise on screen; the canvas turns counter-clockwise with y up.
  renderer.DrawTexture(texture, source, dest, angle == 0 ? 0 : -angle, pivot, tint.ToColor());
}

bool DrawContext::OffScreen(const RectF& local) const {
  // Nothing is drawn outside the screen: a turned picture would cost its whole size there.
  const RectF b = ScreenBounds(local);
  const SizeI screen = canvas.ScreenSize();
  return b.x >= static_cast<float>(screen.width) || b.y >= static_cast<float>(screen.height) ||
         b.x + b.w <= 0 || b.y + b.h <= 0;
}

RectF DrawContext::ScreenBounds(const RectF& local) const {
  Vec2 corners[4] = {{local.x, local.y},
                     {local.x + local.w, local.y},
                     {local.x, local.y + local.h},
                     {local.x + local.w, local.y + local.h}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : corners) {
    // Each corner goes through the whole matrix, so the box also encloses turned and mirrored
    // rectangles.
    Vec2 s = canvas.CanvasToScreen(world.Apply(c));
    minX = std::min(minX, s.x);
    minY = std::min(minY, s.y);
    maxX = std::max(maxX, s.x);
    maxY = std::max(maxY, s.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void DrawContext::FillQuad(const RectF& local, Rgba color) const {
  color.a *= groupAlpha;
  if (color.a <= 0 || local.w <= 0 || local.h <= 0) return;
  // A turned rectangle fills its enclosing box: a 100 x 100 pixel square at 45 degrees covers
  // about 141 x 141.
  RectF bounds = ScreenBounds(local);
  if (bounds.w <= 0 || bounds.h <= 0) return;
  renderer.FillRect(bounds, color.ToColor());
}

}  // namespace tessaly
