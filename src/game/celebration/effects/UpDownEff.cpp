/*
 * Moves the element between two heights, yShiftSet above and below localPosition.y, and turns
 * after one is reached. Only y is changed.
 */
#include "game/celebration/effects/UpDownEff.h"

#include "scene/Node.h"

namespace tessaly {

void UpDownEff::Initialize(Vec2 restingPosition, float ySpeed, float yShiftReach, float shift,
                           int direction) {
  localPosition = restingPosition;
  yspeed = ySpeed;
  yShiftSet = yShiftReach;
  yShift = shift;
  ydirection = (direction == 1 || direction == -1) ? direction : 1;
  Vec3 at = GetNode().LocalPosition();
  // The lift adds to the node's present height, not to restingPosition, so a second call with
  // shift 10 lifts it another 10.
  at.y += shift;
  GetNode().SetLocalPosition(at);
}

void UpDownEff::Update(float dt) {
  Node& node = GetNode();
  Vec3 at = node.LocalPosition();
  if (ydirection == 1) {
    if (at.y < localPosition.y + yShiftSet) {
      at.y += yspeed * dt;
    } else {
      // With a resting height of 0 and a reach of 100, 99 plus a step of 2 gives 101; the next
      // frame only turns.
      ydirection = -1;
    }
  } else {
    if (at.y > localPosition.y - yShiftSet) {
      at.y -= yspeed * dt;
    } else {
      ydirection = 1;
    }
  }
  node.SetLocalPosition(at);
}

}  // namespace tessaly
