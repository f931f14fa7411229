#include "resources/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tessaly {
namespace {

struct Shape {
  std::size_t count;
  unsigned threads;
};
// Empty, single, fewer items than threads, one thread doing everything, many items.
const Shape kShapes[] = {{0, 4}, {1, 4}, {3, 8}, {50, 1}, {500, 6}, {200, 0}};

TEST(ParallelForTest, EveryItemIsWorkedOnce) {
  for (const Shape& shape : kShapes) {
    std::vector<std::atomic<int>> calls(shape.count);
    ParallelFor::Run(shape.count, [&](std::size_t i) { calls[i].fetch_add(1); }, shape.threads);
    for (std::size_t i = 0; i < shape.count; ++i) EXPECT_EQ(calls[i].load(), 1) << shape.count << " items, item " << i;
  }
}

// Finishing runs on the calling thread, once per item and only after that item's work,
// while the work of slow items is still going on elsewhere.
TEST(ParallelForTest, PipelineFinishesEachItemOnTheCallingThreadAfterItsWork) {
  const std::thread::id caller = std::this_thread::get_id();
  for (const Shape& shape : kShapes) {
    std::vector<std::atomic<int>> worked(shape.count);
    std::vector<int> finished(shape.count, 0);
    bool finishedOffThread = false, finishedEarly = false;
    ParallelFor::Pipeline(
        shape.count,
        [&](std::size_t i) {
          if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
          worked[i].fetch_add(1);
        },
        [&](std::size_t i) {
          finishedOffThread |= std::this_thread::get_id() != caller;
          finishedEarly |= worked[i].load() != 1;
          ++finished[i];
        },
        shape.threads);
    EXPECT_FALSE(finishedOffThread) << shape.count << " items";
    EXPECT_FALSE(finishedEarly) << shape.count << " items";
    for (std::size_t i = 0; i < shape.count; ++i) {
      EXPECT_EQ(worked[i].load(), 1) << shape.count << " items, item " << i;
      EXPECT_EQ(finished[i], 1) << shape.count << " items, item " << i;
    }
  }
}

}  // namespace
}  // namespace tessaly
