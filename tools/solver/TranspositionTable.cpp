/*
 * A fixed-size hash set of position hashes, split into buckets of `kWays` entries. Clearing moves
 * on to a new generation instead of wiping memory, and Add replaces older entries once a bucket
 * fills, though never a live pinned one.
 */
#include "solver/TranspositionTable.h"

#include <algorithm>

namespace tessaly::solver {

TranspositionTable::TranspositionTable(std::size_t bytes) {
  // The count stays a power of two so that `bucketMask_` can be count minus one; even a tiny
  // `bytes` gets one bucket.
  std::size_t buckets = 1;
  while (buckets * 2 * kWays * sizeof(std::uint64_t) <= bytes) buckets *= 2;
  entries_.assign(buckets * kWays, 0);
  bucketMask_ = buckets - 1;
}

void TranspositionTable::Clear(std::size_t bytes) {
  Clear();
  std::size_t buckets = 1;
  // Narrows the part in use without freeing memory, and never beyond what the constructor
  // allocated.
  std::size_t all = entries_.size() / kWays;
  while (buckets * 2 <= all && buckets * 2 * kWays * sizeof(std::uint64_t) <= bytes) buckets *= 2;
  bucketMask_ = buckets - 1;
}

void TranspositionTable::Clear() {
  evictions_ = 0;
  bucketMask_ = entries_.size() / kWays - 1;
  // Generation numbers are about to repeat, so old entries must be wiped or they could pass for
  // new ones.
  if (++generation_ > 127) {
    std::fill(entries_.begin(), entries_.end(), 0);
    generation_ = 1;
  }
}

bool TranspositionTable::Contains(std::uint64_t hash) const {
  std::uint64_t key = Key(hash);
  const std::uint64_t* bucket = Bucket(hash);
  for (int i = 0; i < kWays; ++i) {
    if ((bucket[i] & ~kPinned) == key) return true;
  }
  return false;
}

TranspositionTable::Insert TranspositionTable::Add(std::uint64_t hash, bool pin) {
  std::uint64_t key = Key(hash);
  std::uint64_t* bucket = Bucket(hash);
  int victim = -1;
  for (int i = 0; i < kWays; ++i) {
    if ((bucket[i] & ~kPinned) == key) return Insert::Present;
    if (!Live(bucket[i])) {
      // A stale entry displaces a live candidate found earlier, and the scan continues because the
      // key may sit in a later way.
      if (victim < 0 || Live(bucket[victim])) victim = i;
    } else if (!(bucket[i] & kPinned) && victim < 0) {
      victim = i;
    }
  }
  // Reached only when every way is live and pinned; nothing is stored.
  if (victim < 0) return Insert::Full;
  if (Live(bucket[victim])) {
    ++evictions_;
    // Spread replacements over the bucket rather than always hitting the first unpinned way.
    int start = static_cast<int>((hash >> 8) % kWays);
    for (int k = 0; k < kWays; ++k) {
      int i = (start + k) % kWays;
      if (!(bucket[i] & kPinned)) {
        victim = i;
        break;
      }
    }
  }
  bucket[victim] = pin ? key | kPinned : key;
  return Insert::Added;
}

void TranspositionTable::Unpin(std::uint64_t hash) {
  std::uint64_t key = Key(hash);
  std::uint64_t* bucket = Bucket(hash);
  for (int i = 0; i < kWays; ++i) {
    if ((bucket[i] & ~kPinned) == key) bucket[i] = key;
  }
}

}  // namespace tessaly::solver
