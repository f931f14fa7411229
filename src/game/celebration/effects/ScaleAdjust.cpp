/*
 * Counts the nudge through two frames with totalupdate. SetScaleToScale called in the middle
 * starts again from the grown frame.
 */
#include "game/celebration/effects/ScaleAdjust.h"

#include "scene/Node.h"

namespace tessaly {

void ScaleAdjust::Update(float) {
  if (totalupdate == 0) {
    const float grown = InitScale * 1.01f;
    GetNode().SetLocalScale({grown, grown, 1});
    totalupdate = 1;
  } else if (totalupdate == 1) {
    GetNode().SetLocalScale({InitScale, InitScale, 1});
    totalupdate = 2;
  }
}

}  // namespace tessaly
