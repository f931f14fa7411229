/*
 * Builds, combines, inverts and takes apart 2D transforms, held as the images of the two axes, (a,
 * b) and (c, d), plus an offset. A product applies its right-hand matrix first, so parent * child
 * places the child in the parent's space.
 */
#include "scene/Affine2.h"

#include <cmath>
#include <numbers>

namespace tessaly {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Affine2 Affine2::FromTrs(Vec2 position, float rotationDegrees, Vec2 scale) {
  Affine2 m;
  float cs = 1, sn = 0;
  if (rotationDegrees != 0) {
    cs = std::cos(rotationDegrees * kDegToRad);
    sn = std::sin(rotationDegrees * kDegToRad);
  }
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = position.x;
  m.ty = position.y;
  return m;
}

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  if (det == 0 || !std::isfinite(det)) return {};
  Affine2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The offset goes through the already inverted linear part, so r.a to r.d must be set before
  // this.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine2::RotationDegrees() const {
  if (a == 0 && b == 0) return std::atan2(-c, d) / kDegToRad;
  return std::atan2(b, a) / kDegToRad;
}

Vec2 Affine2::Scale() const {
  float sx = std::sqrt(a * a + b * b);
  if (sx == 0) return {0, std::sqrt(c * c + d * d)};
  // The x scale is never negative, so a mirror shows in y: scale (-1, 1) reads back as (1, -1)
  // with a half turn.
  return {sx, Determinant() / sx};
}

Affine2 operator*(const Affine2& m, const Affine2& n) {
  Affine2 r;
  r.a = m.a * n.a + m.c * n.b;
  r.b = m.b * n.a + m.d * n.b;
  r.c = m.a * n.c + m.c * n.d;
  r.d = m.b * n.c + m.d * n.d;
  r.tx = m.a * n.tx + m.c * n.ty + m.tx;
  r.ty = m.b * n.tx + m.d * n.ty + m.ty;
  return r;
}

}  // namespace tessaly
