#include "resources/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tessaly {

unsigned ParallelFor::DefaultThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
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

}  // namespace tessaly
