#pragma once
// Runs many independent solver jobs on a fixed number of threads, each thread with its own
// solver and table, so memory is threads times one table.

#include <cstddef>
#include <functional>

#include "solver/Solver.h"

namespace tessaly::solver {

class SolverPool {
 public:
  // A job gets its number and the calling thread's solver.
  using Job = std::function<void(std::size_t job, Solver& solver)>;

  SolverPool(int threads, std::size_t tableBytes);

  // Runs jobs 0 to count-1 and returns when all are done; jobs are taken in order.
  void Run(std::size_t count, const Job& job);
  // Jobs until `next` says stop (returns false); for open-ended generation.
  void RunUntil(const std::function<bool()>& next, const Job& job);
  int Threads() const { return threads_; }

 private:
  int threads_;
  std::size_t tableBytes_;
};

}  // namespace tessaly::solver
