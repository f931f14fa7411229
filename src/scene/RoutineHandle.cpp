/*
 * A handle whose state has been freed reads as not running, and stopping it does nothing.
 */
#include "scene/RoutineHandle.h"

#include "scene/RoutineScheduler.h"

namespace tessaly {

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->Ended();
}

void RoutineHandle::Stop() {
  if (auto state = state_.lock()) state->RequestStop();
}

}  // namespace tessaly
