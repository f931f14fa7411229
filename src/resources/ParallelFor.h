#pragma once
// Runs independent pieces of work on a few threads and waits for all of them. Loading a
// sprite group is mostly PNG decoding, which splits cleanly by picture; Pipeline lets the
// calling thread upload each picture while the others are still decoding.

#include <cstddef>
#include <functional>

namespace tessaly {

class ParallelFor {
 public:
  // Calls work(i) for every i below count, spread over up to maxThreads threads (the
  // calling thread included); returns when every call has returned.
  static void Run(std::size_t count, const std::function<void(std::size_t)>& work, unsigned maxThreads = 0);
  // Calls work(i) for every i below count on up to maxThreads threads, and finish(i) on the
  // calling thread for each i once its work(i) has returned, in the order they return; the
  // calling thread works too while nothing is waiting to be finished.
  static void Pipeline(std::size_t count, const std::function<void(std::size_t)>& work,
                       const std::function<void(std::size_t)>& finish, unsigned maxThreads = 0);
  // Threads used when maxThreads is 0: the cores this process may use, at most 16.
  static unsigned DefaultThreads();
};

}  // namespace tessaly
