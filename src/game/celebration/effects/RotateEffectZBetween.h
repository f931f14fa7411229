#pragma once
// Swing: the element's z angle sways between MinRotate and MaxRotate degrees at RotateSpeed
// degrees per second while IsEnable is on, after an optional start delay.

#include "scene/Component.h"

namespace tessaly {

class RotateEffectZBetween : public Component {
 public:
  float MaxRotate = 30;
  float MinRotate = -30;
  float RotateSpeed = 5;  // degrees per second
  int status = 1;         // 1 turning up, -1 turning down
  bool IsEnable = false;
  float delaytime = 0;
  float rotateZ = 0;      // the angle last read, -180 to 180

  void Initialize(float maxrotate, float minrotate, float speedrotate, bool goenable);

 protected:
  void Update(float dt) override;
};

}  // namespace tessaly
