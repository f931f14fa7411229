/*
 * Alternates two states on one timer: status -1 arms a 3 s wait, and status 0 starts a wobble and
 * returns to -1. The first update only arms, so no wobble comes before that wait is over.
 */
#include "game/celebration/effects/ShakeEffect.h"

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

void ShakeEffect::Update(float dt) {
  if (delaytime > 0) {
    delaytime -= dt;
    return;
  }
  if (status == -1) {
    status = 0;
    delaytime = 3;
    return;
  }
  Node& node = GetNode();
  node.SetLocalScale({ScaleInitial, ScaleInitial, ScaleInitial});
  if (IsRotate) {
    TweenManager& tweens = GetScene().Tweens();
    wobble_.Kill();
    wobble_ = tweens.CreateSequence();
    wobble_.Append(tweens.Rotate(&node, -20, 0.2f));
    wobble_.Append(tweens.Rotate(&node, 0, 0.2f));
    wobble_.SetLink(&node);
  }
  ++wobbles_;
  status = -1;
  delaytime = 0;
}

}  // namespace tessaly
