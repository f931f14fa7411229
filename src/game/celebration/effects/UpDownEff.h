#pragma once
// Float: the element bobs up and down by yShiftSet around its resting height at yspeed
// units per second.

#include "platform/Geometry.h"
#include "scene/Component.h"

namespace tessaly {

class UpDownEff : public Component {
 public:
  Vec2 localPosition{0, 0};  // resting place
  float yspeed = 100;        // units per second
  float yShiftSet = 100;     // reach above and below the resting height
  float yShift = 0;
  int ydirection = 1;        // 1 up, -1 down

  // Stores the motion (a direction other than 1 or -1 counts as 1) and lifts the element
  // by shift.
  void Initialize(Vec2 restingPosition, float ySpeed, float yShiftReach, float shift, int direction);

 protected:
  void Update(float dt) override;
};

}  // namespace tessaly
