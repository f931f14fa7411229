#pragma once
// The heart the heart fountain travels along: a closed curve of cubic Bezier segments read
// from the resource "BezierLine", with the point at any parameter from 0 to 1 spaced evenly
// along its length. A missing or damaged resource gives the same heart drawn from a formula.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scene/Vec3.h"

namespace tessaly {

class HeartOutline {
 public:
  // The curve of a BezierLine file: {"points": [[x, y], ...]}, anchor, handle, handle,
  // anchor ... with the last segment closing back to the first anchor (3 points a segment).
  // nullopt (with the reason) when the text is not such a curve.
  static std::optional<HeartOutline> Parse(const std::string& text, std::string& error);
  // The file's curve, or the formula heart with a log line.
  static HeartOutline Load(const std::optional<std::filesystem::path>& file);
  static HeartOutline Formula();

  // The point at parameter t (0 and 1 are the start), in the outline's own frame.
  Vec3 PointAt(float t) const;
  // The fountain's 52 points: parameters 1 - x/52 for x = 1 to 52.
  std::vector<Vec3> FountainPoints() const;
  std::size_t SampleCount() const { return samples_.size(); }

 private:
  explicit HeartOutline(std::vector<Vec3> samples);
  std::vector<Vec3> samples_;     // closed polyline, first point repeated at the end
  std::vector<double> lengths_;   // cumulative length at each sample
};

}  // namespace tessaly
