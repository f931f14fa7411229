/*
 * Startup puts the node's own position in front of the given points and sums the chord lengths;
 * Apply turns eased progress into a distance along those chords, picks the segment that holds it
 * and lets PointAt interpolate there. Startup has to run first, since Apply does nothing with
 * fewer than two points. Curved paths are measured by their straight chords too.
 */
#include "scene/PathTween.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"
#include "scene/TweenManager.h"

namespace tessaly {

PathTween::PathTween(Node* node, std::vector<Vec3> points, PathType type, bool world)
    : node_(node), points_(std::move(points)), type_(type), world_(world) {}

void PathTween::Startup() {
  Vec3 from = world_ ? node_->WorldPosition() : node_->LocalPosition();
  if (relative) {
    for (Vec3& p : points_) p = p + from;
  }
  points_.insert(points_.begin(), from);
  lengths_.assign(points_.size(), 0.0);
  for (size_t i = 1; i < points_.size(); ++i) {
    Vec3 d = points_[i] - points_[i - 1];
    lengths_[i] = lengths_[i - 1] + std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
  }
}

Vec3 PathTween::PointAt(size_t segment, float u) const {
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  // The curve needs a neighbour on each side, so at either end of the path the end point stands in
  // for the missing one.
  const Vec3& p0 = points_[segment == 0 ? 0 : segment - 1];
  const Vec3& p3 = points_[std::min(segment + 2, points_.size() - 1)];
  float u2 = u * u, u3 = u2 * u;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

void PathTween::Apply(float p) {
  if (points_.size() < 2) return;
  double total = lengths_.back();
  Vec3 at = points_.back();
  if (total > 0) {
    double distance = static_cast<double>(EaseValue(ease, p)) * total;
    // With lengths 0, 3, 10 and distance 5, segment 1 is chosen and u is (5 - 3) / 7, about 0.29.
    // The search stops at the last segment, so a distance beyond the total extrapolates from
    // there.
    size_t segment = 0;
    while (segment + 2 < points_.size() && distance > lengths_[segment + 1]) ++segment;
    double length = lengths_[segment + 1] - lengths_[segment];
    float u = length > 0 ? static_cast<float>((distance - lengths_[segment]) / length) : 1.0f;
    at = PointAt(segment, u);
  }
  if (world_) {
    node_->SetWorldPosition(at);
  } else {
    node_->SetLocalPosition(at);
  }
}

}  // namespace tessaly
