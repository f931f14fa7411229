#pragma once
// Turn about the vertical axis: the element's y angle grows by 100 degrees a second from the
// angles it had when it started (a coin flipping on the spot).

#include "scene/Component.h"
#include "scene/Vec3.h"

namespace tessaly {

class Rotate : public Component {
 public:
  Vec3 angle;  // the element's angles, taken when it starts

 protected:
  void Start() override;
  void Update(float dt) override;
};

}  // namespace tessaly
