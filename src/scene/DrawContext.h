#pragma once
// What a graphic draws with: the renderer, its node's world matrix in canvas units, the
// canvas scale and the inherited group alpha. Turns canvas-space quads into renderer calls.

#include "platform/Renderer.h"
#include "scene/Affine2.h"
#include "scene/Rgba.h"

namespace tessaly {

class Canvas;

struct DrawContext {
  Renderer& renderer;
  const Canvas& canvas;
  Affine2 world;      // node's local space to canvas units
  float groupAlpha = 1;

  // Draws `source` of `texture` over the local rectangle (bottom-left x, y; y up), turned
  // and scaled as the node is.
  void DrawQuad(TextureId texture, const RectI* source, const RectF& local, Rgba tint) const;
  // Fills the on-screen bounds of the local rectangle.
  void FillQuad(const RectF& local, Rgba color) const;
  // Screen-space bounding box of a local rectangle.
  RectF ScreenBounds(const RectF& local) const;
  // Whether a local rectangle lies wholly outside the screen.
  bool OffScreen(const RectF& local) const;
  float Scale() const;  // screen pixels per canvas unit
};

}  // namespace tessaly
