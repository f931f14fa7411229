#pragma once
// Fills the tree's winnable deals, "WinData2/data{1,2,3}/{n}" for one, two and four suits,
// with deals the solver proved winnable. Files already there and valid count, so an
// interrupted build carries on; a range of numbers lets several machines each make a share.

#include <array>
#include <cstdint>
#include <filesystem>

namespace tessaly::content {

struct DealShelfOptions {
  std::filesystem::path root;
  std::array<long, 3> counts{13754, 6858, 404};  // deals per suit index 1, 2, 3
  long first = 0;   // numbers first .. first+count-1 of every suit index ...
  long count = -1;  // ... -1: all of them
  int threads = 1;
  double secondsPerDeal = 10;  // solver budget for one shuffle
  std::uint64_t seed = 0;      // 0: a fresh seed
  bool progress = true;        // a progress bar on standard error
};

// The play mode of a suit index (1, 2, 3 -> 1, 2, 4 suits).
int ModeOfSuitIndex(int suitIndex);

// Makes every missing deal of the range; false (logged) when a file cannot be written.
bool FillDealShelf(const DealShelfOptions& options);

// How many deals of a suit index are there, counted from 0 without a gap: what the game may ask
// for.
long CountDealsHeld(const std::filesystem::path& root, int suitIndex);

}  // namespace tessaly::content
