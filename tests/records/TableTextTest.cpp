/*
 * Pins the text form of an OrderedTable: entries written key_value and joined by "|", in the order
 * the table holds them. One test goes from table to text. The other parses text, compares the
 * number of skipped entries and formats the table again, so what was kept is judged by its own
 * text.
 */
#include "records/TableText.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(TableTextTest, EntriesAreJoinedInTableOrder) {
  OrderedTable<std::string, std::int32_t> months;
  EXPECT_EQ(TableText::Format(months), "");
  months.Set("20241", 3);
  months.Set("202311", 20);
  EXPECT_EQ(TableText::Format(months), "20241_3|202311_20");
  months.Set("20241", 4);  // changing a value keeps its place
  EXPECT_EQ(TableText::Format(months), "20241_4|202311_20");
  // Removing a key gives up its place, so setting it again appends it: 20241 now follows 202311,
  // unlike after the plain overwrite above.
  months.Remove("20241");
  months.Set("20241", 1);
  EXPECT_EQ(TableText::Format(months), "202311_20|20241_1");

  OrderedTable<std::int32_t, std::string> tasks;
  tasks.Set(0, "2024.1.5");
  tasks.Set(1, "2024.12.31");
  EXPECT_EQ(TableText::Format(tasks), "0_2024.1.5|1_2024.12.31");
}

TEST(TableTextTest, ReadingSkipsBadEntriesAndKeepsTheFirstOfARepeatedKey) {
  test::LogCatcher log;
  struct Case {
    const char* text;
    const char* cleaned;
    int skipped;
  };
  const Case cases[] = {
      {"", "", 0},
      {"5_1", "5_1", 0},
      {"5_1|6_2|7_0", "5_1|6_2|7_0", 0},
      {"5_1|5_2", "5_1", 1},
      {"5_1|", "5_1", 1},
      {"|5_1", "5_1", 1},
      {"5", "", 1},
      {"5_", "", 1},
      {"_5", "", 1},
      {"5_1_2|6_2", "5_1|6_2", 0},  // parts after the value are not part of the entry
      {"x_1|6_2", "6_2", 1},
      {"6_2|99999999999999999999_1", "6_2", 1},
      {" 7 _ 3 ", "7_3", 0},
  };
  for (const auto& c : cases) {
    OrderedTable<std::int64_t, std::int32_t> table;
    // Parse returns how many entries it dropped. An empty piece counts as one, so "5_1|" gives 1,
    // while the wholly empty text gives 0.
    EXPECT_EQ(TableText::Parse(c.text, table, "DailyDaySaveData"), c.skipped) << c.text;
    EXPECT_EQ(TableText::Format(table), c.cleaned) << c.text;
  }
  EXPECT_TRUE(log.Contains("of DailyDaySaveData: it repeats a key"));
}

}  // namespace
}  // namespace tessaly
