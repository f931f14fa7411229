/*
 * Runs solver jobs one after another on a single thread. Run and Cancel only change the waiting
 * job and the flags under the mutex, and Loop picks the job up from there. The cancel flag is
 * atomic because a running job reads it without the lock.
 */
#include "game/winnable/SolverThread.h"

#include <chrono>

namespace tessaly::winnable {

SolverThread::SolverThread(std::size_t memoryBytes) : memoryBytes_(memoryBytes) {}

SolverThread::~SolverThread() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    waiting_ = nullptr;
    cancel_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SolverThread::Run(Job job) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(job);
    if (running_) cancel_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_all();
}

void SolverThread::Cancel() {
  std::lock_guard lock(mutex_);
  waiting_ = nullptr;
  if (running_) cancel_ = true;
}

bool SolverThread::Busy() const {
  std::lock_guard lock(mutex_);
  return running_ || waiting_;
}

void SolverThread::WaitIdle(double seconds) {
  std::unique_lock lock(mutex_);
  idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                 [this] { return !running_ && !waiting_; });
}

void SolverThread::Loop() {
  // Made here, so the main thread never waits for its tables to be set up.
  std::unique_ptr<solver::Solver> solver;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return quit_ || waiting_; });
    if (quit_) break;
    // A moved-from function may still test as set, so it is emptied explicitly; otherwise Busy
    // could stay true.
    Job job = std::move(waiting_);
    waiting_ = nullptr;
    running_ = true;
    cancel_ = false;
    lock.unlock();
    if (!solver) solver = std::make_unique<solver::Solver>(memoryBytes_);
    job(*solver, cancel_);
    // Frees what the job captured before the lock is taken again.
    job = nullptr;
    lock.lock();
    running_ = false;
    if (!waiting_) idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}

}  // namespace tessaly::winnable
