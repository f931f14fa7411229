/*
 * Converts between screen pixels and canvas units with one scale factor for both axes. The factor
 * is worked out from the scene's screen size on each call, so a new size or fit area counts from
 * the next call.
 */
#include "scene/Canvas.h"

#include <algorithm>

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

float Canvas::ScaleFactorFor(SizeI screen, Vec2 reference) {
  if (screen.width <= 0 || screen.height <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // For a 720 x 1280 reference, a 1080 x 1600 screen gives min(1.5, 1.25) = 1.25 and so a canvas
  // of 864 x 1280.
  return std::min(static_cast<float>(screen.width) / reference.x,
                  static_cast<float>(screen.height) / reference.y);
}

SizeI Canvas::ScreenSize() const { return GetScene().ScreenSize(); }

Vec2 Canvas::FitArea() const {
  auto side = [](float fit, float reference) { return fit > 0 ? std::min(fit, reference) : reference; };
  return {side(fitArea_.x, referenceSize_.x), side(fitArea_.y, referenceSize_.y)};
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(ScreenSize(), FitArea()); }

Vec2 Canvas::CanvasSize() const {
  SizeI screen = ScreenSize();
  float k = ScaleFactor();
  return {static_cast<float>(screen.width) / k, static_cast<float>(screen.height) / k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  SizeI size = ScreenSize();
  float k = ScaleFactor();
  // The y difference is reversed because screen y grows downwards.
  return {(screen.x - size.width * 0.5f) / k, (size.height * 0.5f - screen.y) / k};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
  SizeI size = ScreenSize();
  float k = ScaleFactor();
  return {size.width * 0.5f + canvas.x * k, size.height * 0.5f - canvas.y * k};
}

}  // namespace tessaly
