/*
 * Steps the scale each frame in the direction of status. The turn is decided by x alone and y gets
 * the same step, so a difference between the two is kept.
 */
#include "game/celebration/effects/ScaleEffect1.h"

#include "scene/Node.h"

namespace tessaly {

void ScaleEffect1::Initialize(float maxscale, float minscale, float speedscale, bool goenable) {
  MaxScale = maxscale;
  MinScale = minscale;
  ScaleSpeed = speedscale;
  IsEnable = goenable;
}

void ScaleEffect1::Update(float dt) {
  if (!IsEnable) return;
  if (delaytime > 0) {
    delaytime -= dt;
    return;
  }
  Node& node = GetNode();
  Vec3 scale = node.LocalScale();
  const float step = ScaleSpeed * dt;
  if (status == 1) {
    if (scale.x < MaxScale) {
      scale.x += step;
      scale.y += step;
    } else {
      // A step may pass the limit before the turn: 1.04 plus 0.02 gives 1.06 against a MaxScale of
      // 1.05, and the next frame lands here.
      status = -1;
    }
  } else {
    if (scale.x > MinScale) {
      scale.x -= step;
      scale.y -= step;
    } else {
      status = 1;
    }
  }
  scale.z = 0;
  node.SetLocalScale(scale);
}

}  // namespace tessaly
