/*
 * Writes all three angles from its own copy every frame, so turns made by other code are
 * overwritten.
 */
#include "game/celebration/effects/Rotate.h"

#include <cmath>

#include "scene/Node.h"

namespace tessaly {

void Rotate::Start() { angle = GetNode().LocalEulerAngles(); }

void Rotate::Update(float dt) {
  angle.y = std::fmod(angle.y + 100 * dt, 360.0f);
  GetNode().SetLocalEulerAngles(angle);
}

}  // namespace tessaly
