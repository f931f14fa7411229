#pragma once
// Spin: the element turns RotateSpeed degrees about the view axis every frame.

#include "scene/Component.h"

namespace tessaly {

class RotateEffect : public Component {
 public:
  float RotateSpeed = 50;  // degrees per frame

 protected:
  void Update(float dt) override;
};

}  // namespace tessaly
