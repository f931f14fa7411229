/*
 * Fills the gaps in a numbered range of deal files with shuffles the solver proves winnable. For
 * each suit index in turn, the files that don't hold a valid deal are listed, then jobs on one
 * shared pool shuffle, solve and store until the list is used up. The jobs share their counters
 * under a mutex, and an atomic flag handed over with the solver budget says when no more deals are
 * wanted.
 */
#include "content/DealShelf.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "solver/DealText.h"
#include "solver/SolverPool.h"

namespace tessaly::content {
namespace fs = std::filesystem;
using namespace tessaly::solver;

namespace {

fs::path DealFile(const fs::path& root, int suitIndex, long n) {
  return root / "WinData2" / ("data" + std::to_string(suitIndex)) / std::to_string(n);
}

// A file that is missing or that doesn't parse for this mode counts as a gap, so FillOneSuitIndex
// writes it anew.
bool HoldsDeal(const fs::path& path, int mode) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DealText::Parse(text, mode).ok;
}

// The text goes to a ".part" file in the same folder, which is then renamed over the target. A
// build that is cut off can leave the ".part" file behind, but not half a deal under a number.
bool WriteAtomically(const fs::path& path, const std::string& text) {
  fs::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(part, path, error);
  return !error;
}

// Has no lock of its own: the jobs call Add and Show while they hold the mutex of
// FillOneSuitIndex.
class ProgressBar {
 public:
  ProgressBar(std::string label, long done, long target, bool shown)
      : label_(std::move(label)), done_(done), target_(target), start_(done), shown_(shown) {}

  void Add() { ++done_; }
  long Done() const { return done_; }
  void Show(long tried, bool final) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!final && now - lastShown_ < std::chrono::milliseconds(200)) return;
    lastShown_ = now;
    const double seconds = std::chrono::duration<double>(now - began_).count();
    // The rate leaves out deals that were there at the start. From 100 to 130 in 10 seconds is 3
    // per second, and a target of 400 then shows 90 seconds left.
    const double rate = seconds > 0 ? (done_ - start_) / seconds : 0;
    const double left = rate > 0 ? (target_ - done_) / rate : 0;
    // 200 of 400 gives 15 marks, filled up with dots to 30. An empty range shows a full bar and
    // avoids a division by zero.
    std::string bar(target_ > 0 ? static_cast<std::size_t>(30.0 * done_ / target_) : 30, '#');
    bar.resize(30, '.');
    std::fprintf(stderr, "\r%s [%s] %ld/%ld kept, %ld tried, %.1f/s, %.0f s left   ",
                 label_.c_str(), bar.c_str(), done_, target_, tried, rate, left);
    if (final) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  std::string label_;
  long done_;
  long target_;
  long start_;
  bool shown_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
};

bool FillOneSuitIndex(const DealShelfOptions& options, int suitIndex, SolverPool& pool,
                      std::uint64_t seed) {
  const int mode = ModeOfSuitIndex(suitIndex);
  const long total = options.counts[static_cast<std::size_t>(suitIndex - 1)];
  // Both ends are clamped to the total: with 404 deals, first 400 and count 10 give the numbers
  // 400 to 403. A first beyond the total gives an empty range.
  const long first = std::min(options.first, total);
  const long end = options.count < 0 ? total : std::min(total, first + options.count);
  std::error_code made;
  fs::create_directories(DealFile(options.root, suitIndex, 0).parent_path(), made);
  std::vector<fs::path> missing;
  for (long n = first; n < end; ++n) {
    fs::path path = DealFile(options.root, suitIndex, n);
    if (!HoldsDeal(path, mode)) missing.push_back(std::move(path));
  }
  ProgressBar progress("data" + std::to_string(suitIndex),
                       (end - first) - static_cast<long>(missing.size()), end - first,
                       options.progress);
  // True from the start when nothing is missing; it is set later by the last deal stored or by a
  // failed write.
  std::atomic<bool> enough{missing.empty()};
  const Budget budget{options.secondsPerDeal, 0, &enough};
  std::mutex mutex;
  std::size_t written = 0;
  long tried = 0;
  bool failed = false;
  pool.RunUntil(
      [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return written < missing.size() && !failed;
      },
      [&](std::size_t job, Solver& solver) {
        // Each job seeds its own generator from its number, so a shuffle depends on the seed and
        // the job, not on the thread. Which file a deal lands in still depends on the order in
        // which jobs finish.
        std::mt19937_64 random(seed + job * 0x9e3779b97f4a7c15ULL);
        const DealList deal = Deck::Shuffled(mode, random);
        const SolveResult result = solver.Solve(Position::FromDeal(deal), budget);
        std::lock_guard<std::mutex> lock(mutex);
        ++tried;
        // Checked again under the lock, because other jobs may have filled the last gap during
        // this solve. Without it, missing[written] could run past the end.
        if (result.verdict == Verdict::Winnable && written < missing.size() && !failed) {
          if (!WriteAtomically(missing[written], DealText::Format(deal))) {
            Log("tessaly-content: cannot write " + missing[written].string());
            failed = true;
            enough = true;
            return;
          }
          ++written;
          progress.Add();
          if (written == missing.size()) enough = true;
        }
        progress.Show(tried, false);
      });
  progress.Show(tried, true);
  return !failed;
}

}  // namespace

int ModeOfSuitIndex(int suitIndex) { return suitIndex == 3 ? 4 : suitIndex; }

bool FillDealShelf(const DealShelfOptions& options) {
  std::uint64_t seed = options.seed;
  // Two draws of random_device make the upper and lower half of a 64-bit seed.
  if (seed == 0) seed = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  SolverPool pool(options.threads, Solver::kDefaultMemoryBytes);
  for (int suitIndex = 1; suitIndex <= 3; ++suitIndex) {
    // Each suit index gets its own seed: 5 becomes 2000011 for suit index 2. A failure ends the
    // run without trying the later ones.
    if (!FillOneSuitIndex(options, suitIndex, pool,
                          seed + static_cast<std::uint64_t>(suitIndex) * 1000003))
      return false;
  }
  return true;
}

// Stops at the first number without a valid deal: files 0, 1 and 3 count as 2.
long CountDealsHeld(const fs::path& root, int suitIndex) {
  const int mode = ModeOfSuitIndex(suitIndex);
  long n = 0;
  while (HoldsDeal(DealFile(root, suitIndex, n), mode)) ++n;
  return n;
}

}  // namespace tessaly::content
