#pragma once
// One thread beside the game's that runs solver jobs one at a time, so no search ever holds
// up a frame. A new job cancels the one under way (the solver looks at the cancel flag every
// thousand positions) and replaces one still waiting. The thread and its solver, whose
// memory is fixed when it is made, come into being with the first job; the destructor
// cancels what runs and joins the thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "solver/Solver.h"

namespace tessaly::winnable {

class SolverThread {
 public:
  // A job gets the thread's solver and the flag that says it should stop.
  using Job = std::function<void(solver::Solver& solver, const std::atomic<bool>& cancel)>;

  explicit SolverThread(std::size_t memoryBytes);
  ~SolverThread();
  SolverThread(const SolverThread&) = delete;
  SolverThread& operator=(const SolverThread&) = delete;

  // Runs the job next: the job under way is cancelled and a waiting one dropped.
  void Run(Job job);
  // The job under way stops soon; a waiting one is dropped.
  void Cancel();
  // A job is under way or waiting.
  bool Busy() const;
  // Waits until nothing is under way or waiting, at most `seconds`.
  void WaitIdle(double seconds);

 private:
  std::size_t memoryBytes_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Job waiting_;
  bool running_ = false;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;

  void Loop();
};

}  // namespace tessaly::winnable
