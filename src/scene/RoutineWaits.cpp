/*
 * Each await_suspend records its wait through Set and leaves the coroutine suspended until the
 * scheduler resumes it.
 */
#include "scene/RoutineWaits.h"

#include "scene/RoutineScheduler.h"

namespace tessaly {

namespace {
void Set(Routine::Handle h, RoutineState::Wait kind, double seconds = 0) {
  RoutineState* state = h.promise().state;
  if (!state) return;
  // The suspending routine may be a nested one, so it becomes the one to resume.
  state->current = h;
  state->SetWait(kind, seconds);
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Set(h, RoutineState::Wait::GameSeconds, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Set(h, RoutineState::Wait::RealSeconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { Set(h, RoutineState::Wait::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Set(h, RoutineState::Wait::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) {
  Set(h, RoutineState::Wait::Until);
  // Must follow Set, because SetWait clears the condition.
  if (RoutineState* state = h.promise().state) state->condition = std::move(condition);
}

}  // namespace tessaly
