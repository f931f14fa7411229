/*
 * Checks that a table narrowed to part of its memory keeps working within that part, and that a
 * plain Clear empties it and brings back its full size.
 */
#include "solver/TranspositionTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tessaly::solver {
namespace {

// The multiplier is odd, so different i give different hashes, and the + 1 keeps i = 0 from
// hashing to 0.
std::uint64_t HashOf(std::uint64_t i) { return (i + 1) * 0x9e3779b97f4a7c15ULL; }

TEST(TranspositionTableTest, ANarrowedTableStaysInsideItsEntriesAndForgetsOnClear) {
  struct Case {
    const char* what;
    std::size_t narrowTo;
    bool evicts;  // 64 hashes cannot all stay in the part in use
  };
  const Case cases[] = {
      {"more than the table: all of it", std::size_t{1} << 30, false},
      {"a part of it", 2048, false},
      {"less than one bucket: one bucket", 0, true},
  };
  for (const Case& c : cases) {
    TranspositionTable table(std::size_t{64} << 10);
    table.Clear(c.narrowTo);
    EXPECT_LE(table.BytesInUse(), table.Bytes()) << c.what;
    for (std::uint64_t i = 0; i < 64; ++i) {
      EXPECT_EQ(table.Add(HashOf(i), false), TranspositionTable::Insert::Added) << c.what;
    }
    EXPECT_EQ(table.Evictions() > 0, c.evicts) << c.what;
    // The newest hash must be found even where a single bucket had to evict others.
    EXPECT_TRUE(table.Contains(HashOf(63))) << c.what;
    table.Clear();
    EXPECT_EQ(table.BytesInUse(), table.Bytes()) << c.what;
    EXPECT_FALSE(table.Contains(HashOf(63))) << c.what;
  }
}

}  // namespace
}  // namespace tessaly::solver
