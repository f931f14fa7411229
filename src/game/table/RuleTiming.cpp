#include "game/table/RuleTiming.h"

#include "game/table/NewGamePage.h"
#include "game/table/TableContext.h"
#include "scene/Node.h"
#include "scene/Scene.h"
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

void RuleTiming::AfterRuleStep(float seconds, bool realTime, std::function<void()> fn) {
  const std::uint64_t id = nextStep_++;
  pending_.push_back({id, realTime, Now(realTime) + seconds, std::move(fn)});
  After(seconds, realTime, [this, id] {
    if (auto step = Take(id)) step();
  });
}

double RuleTiming::Now(bool realTime) const {
  const SceneTime& time = ctx_.page.GetScene().Time();
  return realTime ? time.RealTime() : time.Time();
}

std::function<void()> RuleTiming::Take(std::uint64_t id) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->id != id) continue;
    std::function<void()> fn = std::move(it->fn);
    pending_.erase(it);
    return fn;
  }
  return {};
}

void RuleTiming::FinishPendingSteps() {
  // Each step starts at most a few more (a collection, the undo of a second suit), so the
  // list runs dry; the bound only guards against a step that keeps rescheduling itself.
  for (int guard = 0; guard < 1000 && !pending_.empty(); ++guard) {
    auto soonest = pending_.begin();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      double left = it->due - Now(it->realTime);
      double best = soonest->due - Now(soonest->realTime);
      if (left < best || (left == best && it->id < soonest->id)) soonest = it;
    }
    if (auto step = Take(soonest->id)) step();
  }
}

void RuleTiming::NewGame() {
  pending_.clear();
  ++generation_;
  collectionHolds_ = 0;  // their continuations end with the old game
}

bool RuleTiming::TakeUndoTurn() {
  if (popStepTime_ > 0) return false;
  popStepTime_ = UndoRepeatSeconds;
  return true;
}

}  // namespace tessaly
