/*
 * Hands out numbered jobs to a set of workers, one of which is the calling thread, so a pool of
 * one starts no threads. Run is RunUntil with a counter as its stop test.
 */
#include "solver/SolverPool.h"

#include <mutex>
#include <thread>
#include <vector>

namespace tessaly::solver {

SolverPool::SolverPool(int threads, std::size_t tableBytes)
    : threads_(threads < 1 ? 1 : threads), tableBytes_(tableBytes) {}

void SolverPool::Run(std::size_t count, const Job& job) {
  // `next` is asked under the pool's lock, so a plain counter is enough.
  std::size_t asked = 0;
  RunUntil([&] { return asked++ < count; }, job);
}

void SolverPool::RunUntil(const std::function<bool()>& next, const Job& job) {
  std::mutex mutex;
  std::size_t issued = 0;
  auto worker = [&] {
    Solver solver(tableBytes_);
    while (true) {
      std::size_t mine;
      {
        std::lock_guard<std::mutex> lock(mutex);
        // Every worker asks until it is refused, so `next` must keep returning false after the
        // first time.
        if (!next()) return;
        mine = issued++;
      }
      job(mine, solver);
    }
  };
  std::vector<std::thread> workers;
  for (int i = 1; i < threads_; ++i) workers.emplace_back(worker);
  worker();
  for (std::thread& t : workers) t.join();
}

}  // namespace tessaly::solver
