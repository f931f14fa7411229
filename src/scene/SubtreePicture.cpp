#include "scene/SubtreePicture.h"

#include <algorithm>
#include <cmath>

#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

float ScaleOf(const Affine2& m) { return std::sqrt(m.a * m.a + m.b * m.b); }

}  // namespace

SubtreePicture::~SubtreePicture() { DropPicture(); }

bool SubtreePicture::Take() {
  Release();
  Renderer* renderer = GetScene().LastRenderer();
  const Canvas* canvas = GetNode().GetCanvas();
  if (!renderer || !canvas) return false;
  const SizeI screen = canvas->ScreenSize();
  const TextureId picture = renderer->CreatePicture(screen.width, screen.height);
  if (picture == 0) return false;
  if (!renderer->BeginPicture(picture)) {
    renderer->DestroyTexture(picture);
    return false;
  }
  GetScene().DrawChildren(GetNode(), *renderer);
  renderer->EndPicture();
  renderer_ = renderer;
  picture_ = picture;
  screen_ = screen;
  scale_ = ScaleOf(GetNode().WorldMatrix());
  GetNode().SetDrawChildren(false);
  return true;
}

void SubtreePicture::Release() {
  if (picture_ == 0) return;
  DropPicture();
  GetNode().SetDrawChildren(true);
}

void SubtreePicture::DropPicture() {
  if (picture_ != 0) renderer_->DestroyTexture(picture_);
  picture_ = 0;
}

void SubtreePicture::Draw(const DrawContext& context) {
  if (picture_ == 0) return;
  if (context.canvas.ScreenSize() != screen_ || &context.renderer != renderer_ || scale_ <= 0) {
    Release();  // the children are drawn right after this, as they stand
    return;
  }
  const float zoom = ScaleOf(context.world) / scale_;
  if (zoom <= 0) return;
  const Vec2 centre = context.canvas.CanvasToScreen({context.world.tx, context.world.ty});
  // Only the part of the picture that lands on the screen is drawn.
  const float width = static_cast<float>(screen_.width), height = static_cast<float>(screen_.height);
  auto sourceOf = [&](float screenPos, float centrePos) { return centrePos + (screenPos - centrePos) / zoom; };
  const int x0 = std::max(0, static_cast<int>(std::floor(sourceOf(0, centre.x))));
  const int y0 = std::max(0, static_cast<int>(std::floor(sourceOf(0, centre.y))));
  const int x1 = std::min(screen_.width, static_cast<int>(std::ceil(sourceOf(width, centre.x))));
  const int y1 = std::min(screen_.height, static_cast<int>(std::ceil(sourceOf(height, centre.y))));
  if (x1 <= x0 || y1 <= y0) return;
  const RectI source{x0, y0, x1 - x0, y1 - y0};
  auto screenOf = [&](int sourcePos, float centrePos) {
    return centrePos + (static_cast<float>(sourcePos) - centrePos) * zoom;
  };
  const RectF dest{screenOf(x0, centre.x), screenOf(y0, centre.y), static_cast<float>(source.w) * zoom,
                   static_cast<float>(source.h) * zoom};
  Rgba tint = color;
  tint.a *= context.groupAlpha;
  context.renderer.DrawTexture(picture_, &source, dest, 0, {}, tint.ToColor());
}

}  // namespace tessaly
