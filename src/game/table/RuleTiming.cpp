#include "game/table/RuleTiming.h"

#include "game/table/NewGamePage.h"
#include "game/table/TableContext.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"

namespace tessaly {

void RuleTiming::After(float seconds, bool realTime, std::function<void()> fn) {
  unsigned generation = generation_;
  ctx_.page.GetNode().StartRoutine(
      [this, seconds, realTime, fn = std::move(fn), generation]() -> Routine {
        if (realTime) {
          co_await WaitRealSeconds(seconds);
        } else {
          co_await WaitSeconds(seconds);
        }
        // A new game since the wait began makes the continuation meaningless.
        if (generation == generation_) fn();
      });
}

void RuleTiming::NewGame() {
  ++generation_;
  collectionHolds_ = 0;  // their continuations end with the old game
}

bool RuleTiming::TakeUndoTurn() {
  if (popStepTime_ > 0) return false;
  popStepTime_ = UndoRepeatSeconds;
  return true;
}

}  // namespace tessaly
