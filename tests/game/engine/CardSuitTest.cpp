/*
 * Checks how a suit is turned into a card name and a colour, and how a suit is read back from
 * text. Parsing is strict: the exact name or a digit from 0 to 3, anything else gives no value.
 */
#include "game/engine/CardSuit.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CardSuitTest, NamesAndColours) {
  struct Case {
    CardSuit suit;
    int number;
    const char* name;
    const char* colour;
  };
  const Case cases[] = {
      {CardSuit::Heart, 1, "Heart1", "Red"},
      {CardSuit::Club, 13, "Club13", "Black"},
      {CardSuit::Spade, 12, "Spade12", "Black"},
      {CardSuit::Diamond, 7, "Diamond7", "Red"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardName(c.suit, c.number), c.name);
    EXPECT_EQ(CardColorOf(c.suit), c.colour) << c.name;
  }
}

TEST(CardSuitTest, ParsesNamesAndNumbersOnly) {
  EXPECT_EQ(ParseCardSuit("Diamond"), CardSuit::Diamond);
  EXPECT_EQ(ParseCardSuit("2"), CardSuit::Club);
  // Case counts, and neither a plural, a sign nor a decimal form is tolerated.
  for (const char* bad : {"", "4", "-1", "spade", "Spades", "1.0"}) {
    EXPECT_FALSE(ParseCardSuit(bad).has_value()) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace tessaly
