/*
 * Nested routines form a chain through continuation and share one RoutineState, whose current
 * names the innermost frame to resume. Awaiting a child hands control down the chain, and the
 * child's final suspend hands it back up or marks the whole run finished.
 */
#include "scene/Routine.h"

#include <string>

#include "platform/Log.h"
#include "scene/RoutineScheduler.h"

namespace tessaly {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // The child inherits the run state here, before it starts, so its own waits reach the scheduler.
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->current = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineState* state = p.state;
  // After a failure or stop the awaiting routines are not resumed; the run ends here with their
  // frames still suspended.
  if (p.continuation && state && !state->failed && !state->stopped) {
    state->current = p.continuation;
    return p.continuation;
  }
  if (state) state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log(std::string("Routine ended by an error: ") + e.what());
  } catch (...) {
    Log("Routine ended by an unknown error");
  }
  if (state) state->failed = true;
}

}  // namespace tessaly
