/*
 * Checks the text of a whole deal, with entries joined by underscores, against decks built by
 * Deck. Formatting and parsing must undo each other, and a parsed deal is playable only when its
 * cards make up the complete deck of its mode.
 */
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
  // The underscore stands between entries only, and Parse refuses one at the end.
  EXPECT_NE(text.back(), '_');
  auto parsed = DealText::Parse(text);
  EXPECT_TRUE(parsed.Playable());
  EXPECT_EQ(parsed.mode, 4);
  EXPECT_EQ(parsed.entries, deck);
}

TEST(DealTextTest, PlayableOnlyAsAWholeDealOfItsMode) {
  std::string full = FullDealText();
  struct Case {
    std::string name;
    std::string text;
    int mode;
    bool playable;
  };
  // Mode 0 leaves it to Parse to find the mode from the suits, while any other value has to match
  // them. A single line break at the end is tolerated.
  const Case cases[] = {
      {"full", full, 0, true},
      {"full, its mode given", full, 4, true},
      {"newline at the end", full + "\n", 0, true},
      {"separator at the end", full + "_", 0, false},
      {"plus sign on a number", "+" + full, 0, false},
      {"one entry short", full.substr(0, full.rfind('_')), 0, false},
      {"one entry more", full + "_5|Club", 0, false},
      {"one entry broken", "x|Spade_" + full.substr(full.find('_') + 1), 0, false},
      {"a four-suit deck as one suit", full, 1, false},
      {"empty", "", 0, false},
      {"no separators at all", "garbage", 0, false},
  };
  for (const Case& c : cases) {
    auto parsed = DealText::Parse(c.text, c.mode);
    EXPECT_EQ(parsed.Playable(), c.playable) << c.name;
    // An error reason is present exactly when the deal is not playable, so callers can rely on
    // either.
    EXPECT_EQ(parsed.error.reason.empty(), c.playable) << c.name;
  }
}

TEST(DealTextTest, EmptyListGivesEmptyText) { EXPECT_EQ(DealText::Format({}), ""); }

}  // namespace
}  // namespace tessaly
