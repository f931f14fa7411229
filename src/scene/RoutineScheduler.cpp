/*
 * Start wraps a routine in a shared state, lists it and runs it to its first suspension; Tick and
 * EndOfFrame later resume the states whose wait is over. Routines can start or stop others while
 * being resumed, so loops go by index over a list that may grow, and Compact is put off until
 * depth_ is back to 0. A state's frame is released when the run ends, or after the current resume
 * returns if it is executing.
 */
#include "scene/RoutineScheduler.h"

#include <string>

#include "platform/Log.h"
#include "scene/SceneTime.h"

namespace tessaly {

namespace {
// Frame times are float steps; a wait this close to its end is over.
constexpr double kWaitTolerance = 1e-6;
}

void RoutineState::SetWait(Wait kind, double seconds) {
  wait = kind;
  condition = nullptr;
  // Due compares this with the current frame, so even a wait of 0 seconds lasts until a later
  // frame.
  waitFrame = scheduler->Time().FrameCount();
  waitSerial = scheduler->NextSerial();
  if (kind == Wait::GameSeconds) until = scheduler->Time().Time() + seconds;
  if (kind == Wait::RealSeconds) until = scheduler->Time().RealTime() + seconds;
}

void RoutineState::ReleaseFrame() {
  // The frame goes first: its locals may still refer to the lambda's captures.
  root = Routine();
  current = {};
  condition = nullptr;
  keepAlive.reset();
}

void RoutineState::RequestStop() {
  stopped = true;
  // An executing coroutine must not be destroyed; in that case Resume releases the frame once
  // control comes back.
  if (!running) ReleaseFrame();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Node& owner, Routine routine, std::shared_ptr<void> keepAlive) {
  // A promise that already has a state belongs to another run.
  if (!routine.Valid() || routine.Done() || routine.handle_.promise().state) {
    Log("Routine not started: it is empty, finished or already running");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->owner = &owner;
  state->current = routine.handle_;
  routine.handle_.promise().state = state.get();
  state->root = std::move(routine);
  state->keepAlive = std::move(keepAlive);
  // Listed before the first resume, so a StopAllOf from inside the routine's opening part finds
  // it.
  states_.push_back(state);
  Resume(state);
  if (depth_ == 0) Compact();
  return RoutineHandle(state);
}

bool RoutineScheduler::Due(const RoutineState& s) const {
  if (s.Ended() || s.running || s.waitFrame >= time_.FrameCount()) return false;
  switch (s.wait) {
    // With until at 2.0, a clock at 1.9999995 already counts as due.
    case RoutineState::Wait::GameSeconds: return time_.Time() >= s.until - kWaitTolerance;
    case RoutineState::Wait::RealSeconds: return time_.RealTime() >= s.until - kWaitTolerance;
    case RoutineState::Wait::NextFrame: return true;
    case RoutineState::Wait::Until: return true;  // the condition is checked in Tick
    case RoutineState::Wait::EndOfFrame:
    case RoutineState::Wait::None: return false;
  }
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  // Refuses a running state too, since resuming a coroutine that is not suspended is undefined.
  if (state->Ended() || state->running || !state->current) return;
  state->wait = RoutineState::Wait::None;
  state->condition = nullptr;
  state->running = true;
  ++depth_;
  state->current.resume();
  --depth_;
  state->running = false;
  if (state->Ended()) state->ReleaseFrame();
}

void RoutineScheduler::Tick() {
  for (size_t i = 0; i < states_.size(); ++i) {
    // The copied pointer keeps the state alive and stays valid if the vector reallocates when a
    // routine starts another.
    std::shared_ptr<RoutineState> state = states_[i];
    if (!Due(*state)) continue;
    if (state->wait == RoutineState::Wait::Until && state->condition) {
      bool ready = false;
      try {
        ready = state->condition();
      } catch (const std::exception& e) {
        Log(std::string("Routine ended by an error in its wait condition: ") + e.what());
        state->RequestStop();
      } catch (...) {
        Log("Routine ended by an unknown error in its wait condition");
        state->RequestStop();
      }
      // Also taken after an exception, where ready is still false and the state has been stopped.
      if (!ready) continue;
    }
    Resume(state);
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::EndOfFrame() {
  // With serial_ at 7, a routine that waits again during this loop gets 8 and is skipped, so it
  // cannot run twice in one frame.
  std::uint64_t limit = serial_;  // waits begun during this step belong to the next frame
  for (size_t i = 0; i < states_.size(); ++i) {
    std::shared_ptr<RoutineState> state = states_[i];
    if (!state->Ended() && !state->running && state->wait == RoutineState::Wait::EndOfFrame &&
        state->waitSerial <= limit) {
      Resume(state);
    }
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Node* owner) {
  for (size_t i = 0; i < states_.size(); ++i) {
    std::shared_ptr<RoutineState> state = states_[i];
    if (state->owner == owner && !state->Ended()) state->RequestStop();
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < states_.size(); ++i) {
    std::shared_ptr<RoutineState> state = states_[i];
    if (!state->Ended()) state->RequestStop();
  }
  if (depth_ == 0) Compact();
}

int RoutineScheduler::RunningCount() const {
  int n = 0;
  for (const auto& s : states_) n += s->Ended() ? 0 : 1;
  return n;
}

void RoutineScheduler::Compact() {
  std::vector<std::shared_ptr<RoutineState>> ended;
  std::vector<std::shared_ptr<RoutineState>> kept;
  // A stopped routine that is still executing stays listed until it has returned.
  for (auto& s : states_) {
    (s->Ended() && !s->running ? ended : kept).push_back(std::move(s));
  }
  // The list is complete again before frames are released, so destructors that call back into the
  // scheduler see a consistent one.
  states_ = std::move(kept);
  // Freed last: frame destructors may start or stop routines.
  for (auto& s : ended) s->ReleaseFrame();
}

}  // namespace tessaly
