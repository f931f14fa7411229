#include "resources/ParallelFor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly {

unsigned ParallelFor::DefaultThreads() {
  // The cores this process may run on (a CPU set can hold fewer than the machine has):
  // more threads than those only take turns with the thread that waits for them.
  unsigned cores = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = static_cast<unsigned>(CPU_COUNT(&allowed));
  return std::clamp(cores, 1u, 16u);
}

void ParallelFor::Run(std::size_t count, const std::function<void(std::size_t)>& work, unsigned maxThreads) {
  if (count == 0) return;
  const std::size_t threads = std::min<std::size_t>(count, maxThreads ? maxThreads : DefaultThreads());
  std::atomic<std::size_t> next{0};
  auto drain = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(drain);
  drain();
  for (auto& helper : helpers) helper.join();
}

void ParallelFor::Pipeline(std::size_t count, const std::function<void(std::size_t)>& work,
                           const std::function<void(std::size_t)>& finish, unsigned maxThreads) {
  if (count == 0) return;
  const std::size_t threads = std::min<std::size_t>(count, maxThreads ? maxThreads : DefaultThreads());
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable doneOne;
  std::vector<std::size_t> done;  // worked, not yet finished
  auto drain = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      work(i);
      {
        std::lock_guard lock(mutex);
        done.push_back(i);
      }
      doneOne.notify_one();
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(drain);

  std::vector<std::size_t> ready;
  for (std::size_t finished = 0; finished < count;) {
    {
      std::unique_lock lock(mutex);
      // Only wait once there is nothing left to work on here.
      if (done.empty() && next.load() >= count) doneOne.wait(lock, [&] { return !done.empty(); });
      ready.swap(done);
    }
    if (ready.empty()) {
      const std::size_t i = next.fetch_add(1);
      if (i < count) {
        work(i);
        ready.push_back(i);
      }
    }
    for (std::size_t i : ready) finish(i);
    finished += ready.size();
    ready.clear();
  }
  for (auto& helper : helpers) helper.join();
}

}  // namespace tessaly
