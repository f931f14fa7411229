#pragma once
// The budget of one solve in time and nodes, shared by the searches that run in turn on it.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tessaly::solver {

struct Budget {
  double seconds = 10.0;    // 0 means no time limit
  std::uint64_t nodes = 0;  // 0 means no node limit
  const std::atomic<bool>* cancel = nullptr;  // when set and true, stop as soon as seen
  // Share of the budget the win-finding attempts may use before the searches that can also
  // prove a loss; the full best-first search then takes half of what is left.
  double findShare = 0.9;
  // When set, the nodes counted are added to it a thousand or so at a time, so another
  // thread can follow the search's progress (over several solves when they share it).
  std::atomic<std::uint64_t>* progress = nullptr;
};

class SearchClock {
 public:
  explicit SearchClock(const Budget& budget)
      : budget_(budget), started_(std::chrono::steady_clock::now()) {}

  // Counts one node; true once the budget is spent (time is read every 1024 nodes).
  bool Tick() {
    ++nodes_;
    if (budget_.nodes != 0 && nodes_ >= budget_.nodes) return spent_ = true;
    if ((nodes_ & 1023) == 0) {
      if (budget_.progress) budget_.progress->fetch_add(1024, std::memory_order_relaxed);
      if (budget_.cancel && budget_.cancel->load(std::memory_order_relaxed)) return spent_ = true;
      if (budget_.seconds > 0 && Elapsed() >= budget_.seconds) return spent_ = true;
    }
    return spent_;
  }
  bool Spent() const { return spent_; }
  // True once `share` (0 to 1) of the budget is used; lets one search leave time to another.
  bool PastShare(double share) const {
    if (spent_) return true;
    if (budget_.nodes != 0 && nodes_ >= share * budget_.nodes) return true;
    return budget_.seconds > 0 && Elapsed() >= share * budget_.seconds;
  }
  std::uint64_t Nodes() const { return nodes_; }
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  }

 private:
  Budget budget_;
  std::chrono::steady_clock::time_point started_;
  std::uint64_t nodes_ = 0;
  bool spent_ = false;
};

}  // namespace tessaly::solver
