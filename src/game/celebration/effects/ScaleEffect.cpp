/*
 * Kills the pop still running before each restart, so two tweens never drive the scale together.
 */
#include "game/celebration/effects/ScaleEffect.h"

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

void ScaleEffect::StartShowEffect() {
  Node& node = GetNode();
  pop_.Kill();
  node.SetLocalScale({InitScale, InitScale, InitScale});
  pop_ = GetScene().Tweens().Scale(&node, TargetScale, StayTime).SetEase(UseEase).SetUpdate(true);
}

}  // namespace tessaly
