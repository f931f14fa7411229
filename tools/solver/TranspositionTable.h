#pragma once
// Fixed-size set of position hashes seen by a search, so memory stays bounded whatever the
// deal. Entries on the current search path are pinned and never evicted; others may be
// replaced when a bucket is full, which only costs repeated work, never a wrong answer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly::solver {

class TranspositionTable {
 public:
  enum class Insert { Added, Present, Full };

  // Takes about `bytes` of memory (rounded down to a power of two of buckets).
  explicit TranspositionTable(std::size_t bytes);

  // Forgets every entry (cheaply, by moving to a new generation).
  void Clear();
  // Forgets every entry and uses only about `bytes` of the table from now on (at most all
  // of it): a small search stays in the processor's caches.
  void Clear(std::size_t bytes);
  bool Contains(std::uint64_t hash) const;
  // Adds the hash, pinned when asked; Full when its bucket holds only pinned entries.
  Insert Add(std::uint64_t hash, bool pin);
  void Unpin(std::uint64_t hash);
  // Entries replaced since the last Clear.
  std::uint64_t Evictions() const { return evictions_; }
  // Used only by memory reports.
  std::size_t Bytes() const { return entries_.size() * sizeof(std::uint64_t); }
  // What the table uses since the last Clear.
  std::size_t BytesInUse() const { return (bucketMask_ + 1) * kWays * sizeof(std::uint64_t); }

 private:
  static constexpr int kWays = 8;
  static constexpr std::uint64_t kPinned = 1;
  static constexpr std::uint64_t kTagMask = 0xfe;

  // The low bits pick the bucket; the high 56 bits are what an entry keeps.
  std::uint64_t Key(std::uint64_t hash) const { return (hash & ~0xffULL) | generation_ << 1; }
  std::uint64_t* Bucket(std::uint64_t hash) {
    return &entries_[(hash & bucketMask_) * kWays];
  }
  const std::uint64_t* Bucket(std::uint64_t hash) const {
    return &entries_[(hash & bucketMask_) * kWays];
  }
  bool Live(std::uint64_t entry) const { return ((entry & kTagMask) >> 1) == generation_; }

  std::vector<std::uint64_t> entries_;
  std::uint64_t bucketMask_ = 0;
  std::uint64_t generation_ = 1;  // 1..127; 0 marks a never-used entry
  std::uint64_t evictions_ = 0;
};

}  // namespace tessaly::solver
