#pragma once
// 2D affine matrix for node transforms in canvas units (y up). Maps (x, y) to
// (a·x + c·y + tx, b·x + d·y + ty).

#include "platform/Geometry.h"

namespace tessaly {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, then rotation (degrees, counter-clockwise), then scale, applied to a point
  // in that reverse order, as a node places its children.
  static Affine2 FromTrs(Vec2 position, float rotationDegrees, Vec2 scale);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies the linear part only (directions, sizes).
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // Inverse; a singular matrix (a zero scale) yields the identity rather than infinities.
  Affine2 Inverse() const;
  // Rotation in degrees (counter-clockwise) and the two axis scales, assuming no skew.
  float RotationDegrees() const;
  Vec2 Scale() const;

  friend Affine2 operator*(const Affine2& m, const Affine2& n);
};

}  // namespace tessaly
