#pragma once
// Caller's handle on a started routine. It does not keep the routine alive: once the routine
// has ended (finished, stopped, failed or its node gone) the handle reports not running.

#include <memory>

namespace tessaly {

class RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  // Ends the routine; its frame is destroyed without resuming it. From inside the routine
  // itself it takes effect at its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace tessaly
