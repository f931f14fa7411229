#include "game/table/NewGamePage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TableHarness.h"

namespace tessaly {
namespace {

using test::DealWith;
using test::TableHarness;

TEST(NewGamePageTest, OpeningDealLaysOutTheTable) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AS", "10S"}));
  auto dump = table.Dump();
  EXPECT_EQ(dump["status"], "Playing");
  EXPECT_EQ(dump["stock"].size(), 50u);
  const std::size_t sizes[] = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
  for (int c = 0; c < 10; ++c) {
    auto& column = dump["columns"][c];
    ASSERT_EQ(column["cards"].size(), sizes[c]);
    EXPECT_EQ(column["movable"], static_cast<int>(sizes[c]) - 1);
    EXPECT_TRUE(column["cards"].back()["faceUp"]);
    EXPECT_FALSE(column["cards"][0]["faceUp"]);
    EXPECT_FLOAT_EQ(column["cards"][0]["x"].get<float>(), -319.5f + 71 * c);
    EXPECT_FLOAT_EQ(column["cards"][0]["y"].get<float>(), 415);
  }
  EXPECT_EQ(dump["columns"][0]["cards"].back()["name"], "Spade9");
  EXPECT_EQ(table.sounds.front(), "dealcard");
  if (const char* dir = std::getenv("TESSALY_SHOTS")) {
    table.Screenshot(std::string(dir) + "/portrait.png");
  }
}

}  // namespace
}  // namespace tessaly
