/*
 * Reads the node's rotation back each frame, moves it one step in the direction of status and
 * writes it out, so turns made by other code carry into the swing.
 */
#include "game/celebration/effects/RotateEffectZBetween.h"

#include <cmath>

#include "scene/Node.h"

namespace tessaly {

void RotateEffectZBetween::Initialize(float maxrotate, float minrotate, float speedrotate,
                                      bool goenable) {
  // The limits must lie within -180 to 180: above that the reading wraps before it reaches
  // MaxRotate, and the element keeps turning.
  MaxRotate = maxrotate;
  MinRotate = minrotate;
  RotateSpeed = speedrotate;
  IsEnable = goenable;
}

void RotateEffectZBetween::Update(float dt) {
  if (!IsEnable) return;
  if (delaytime > 0) {
    delaytime -= dt;
    return;
  }
  Node& node = GetNode();
  // Angles are kept as any number of degrees; the swing works on the -180..180 reading.
  float angle = std::remainder(node.Rotation(), 360.0f);
  rotateZ = angle;
  const float step = RotateSpeed * dt;
  if (status == 1) {
    if (angle < MaxRotate) {
      angle += step;
    } else {
      // This frame only changes direction. With a step of 0.5, 29.8 becomes 30.3, past a limit of
      // 30, and the next frame turns it.
      status = -1;
    }
  } else {
    if (angle > MinRotate) {
      angle -= step;
    } else {
      status = 1;
    }
  }
  node.SetRotation(angle);
}

}  // namespace tessaly
