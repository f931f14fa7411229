#pragma once
// Runs the started routines of a scene: resumes each when its wait is over, ends those whose
// node went away, and logs and ends one that throws. Owned by the Scene.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "scene/Routine.h"
#include "scene/RoutineHandle.h"

namespace tessaly {

class Node;
class SceneTime;

// One started routine (internal to the scheduler and the awaitables).
class RoutineState {
 public:
  enum class Wait { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

  class RoutineScheduler* scheduler = nullptr;
  Node* owner = nullptr;
  Routine root;
  std::shared_ptr<void> keepAlive;  // the lambda that made the routine, when there is one
  std::coroutine_handle<> current;  // innermost routine to resume
  Wait wait = Wait::None;
  double until = 0;
  std::uint64_t waitSerial = 0;
  std::uint64_t waitFrame = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool stopped = false;
  bool failed = false;
  bool running = false;

  bool Ended() const { return finished || stopped; }
  void SetWait(Wait kind, double seconds = 0);
  // Ends the routine; its frame is freed now unless it is executing.
  void RequestStop();
  void ReleaseFrame();
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const SceneTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts `routine` for `owner` and runs it up to its first wait.
  RoutineHandle Start(Node& owner, Routine routine, std::shared_ptr<void> keepAlive = {});
  // Frame step after the components' Update: resumes every routine whose wait is over.
  void Tick();
  // After drawing: resumes the routines waiting for the end of this frame.
  void EndOfFrame();
  // Ends every routine owned by `owner` (node destroyed or deactivated).
  void StopAllOf(const Node* owner);
  void StopAll();
  int RunningCount() const;

  const SceneTime& Time() const { return time_; }
  std::uint64_t NextSerial() { return ++serial_; }

 private:
  const SceneTime& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  std::uint64_t serial_ = 0;
  int depth_ = 0;  // >0 while a routine is being resumed

  void Resume(const std::shared_ptr<RoutineState>& state);
  bool Due(const RoutineState& state) const;
  void Compact();
};

}  // namespace tessaly
