#include "game/engine/DealText.h"

#include <gtest/gtest.h>

#include "game/engine/Deck.h"

namespace tessaly {
namespace {

std::string FullDealText() { return DealText::Format(Deck::Init104Cards(4)); }

TEST(DealTextTest, FormatAndParseRoundTrip) {
  auto deck = Deck::Init104Cards(4);
  std::string text = DealText::Format(deck);
  EXPECT_EQ(text.substr(0, 16), "1|Spade_2|Spade_");
  EXPECT_NE(text.back(), '_');
  auto parsed = DealText::Parse(text);
  EXPECT_TRUE(parsed.Playable());
  EXPECT_EQ(parsed.unreadable, 0);
  EXPECT_EQ(parsed.entries, deck);
}

TEST(DealTextTest, PlayableOnlyWithExactlyAFullDealOfReadableEntries) {
  std::string full = FullDealText();
  struct Case {
    std::string name;
    std::string text;
    bool playable;
    int unreadable;
  };
  const Case cases[] = {
      {"full", full, true, 0},
      {"separator at the end", full + "_", true, 1},
      {"newline at the end", full + "\n", true, 0},
      {"one entry short", full.substr(0, full.rfind('_')), false, 0},
      {"one entry more", full + "_5|Club", false, 0},
      {"one entry broken", "x|Spade_" + full.substr(full.find('_') + 1), false, 1},
      {"empty", "", false, 0},
      {"no separators at all", "garbage", false, 1},
  };
  for (const Case& c : cases) {
    auto parsed = DealText::Parse(c.text);
    EXPECT_EQ(parsed.Playable(), c.playable) << c.name;
    EXPECT_EQ(parsed.unreadable, c.unreadable) << c.name;
  }
}

TEST(DealTextTest, EmptyListGivesEmptyText) { EXPECT_EQ(DealText::Format({}), ""); }

}  // namespace
}  // namespace tessaly
