/*
 * Steps by frame and ignores dt, so the speed on screen follows the frame rate.
 */
#include "game/celebration/effects/RotateEffect.h"

#include <cmath>

#include "scene/Node.h"

namespace tessaly {

void RotateEffect::Update(float) {
  Node& node = GetNode();
  node.SetRotation(std::fmod(node.Rotation() + RotateSpeed, 360.0f));
}

}  // namespace tessaly
