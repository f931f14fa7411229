#pragma once
// A node moving through points at constant speed (internal to TweenManager), on straight
// segments or a Catmull-Rom curve through the points.

#include <vector>

#include "scene/TweenCore.h"
#include "scene/Vec3.h"

namespace tessaly {

class Node;
enum class PathType;

class PathTween : public TweenCore {
 public:
  PathTween(Node* node, std::vector<Vec3> points, PathType type, bool world);

 protected:
  void Startup() override;
  void Apply(float p) override;

 private:
  Node* node_;
  std::vector<Vec3> points_;
  PathType type_;
  bool world_;
  std::vector<double> lengths_;  // cumulative length up to each point

  Vec3 PointAt(size_t segment, float u) const;
};

}  // namespace tessaly
