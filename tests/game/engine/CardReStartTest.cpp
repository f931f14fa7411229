/*
 * Checks the text form of a single deal entry, a card number and a suit joined by a bar, in both
 * directions. Reading takes the suit as a name or a digit, while writing gives the name, so a text
 * with a digit does not come back unchanged.
 */
#include "records/CardReStart.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CardReStartTest, ReadsEntries) {
  struct Case {
    const char* text;
    bool readable;
    int number;
    CardSuit suit;
  };
  // Numbers run from 1 to 13 and suit digits from 0 to 3. Blanks, signs, fractions and a third
  // field make the whole entry unreadable.
  const Case cases[] = {
      {"1|Spade", true, 1, CardSuit::Spade},
      {"1|0", true, 1, CardSuit::Spade},
      {"13|Diamond", true, 13, CardSuit::Diamond},
      {"12|3", true, 12, CardSuit::Diamond},
      {" 7|Heart\r\n", false, 0, {}},
      {"+7|Heart", false, 0, {}},
      {"", false, 0, {}},
      {"7", false, 0, {}},
      {"7Heart", false, 0, {}},
      {"|Heart", false, 0, {}},
      {"7|", false, 0, {}},
      {"0|Heart", false, 0, {}},
      {"14|Heart", false, 0, {}},
      {"x|Heart", false, 0, {}},
      {"7|Hearts", false, 0, {}},
      {"7|4", false, 0, {}},
      {"7|Heart|1", false, 0, {}},
      {"1.5|Club", false, 0, {}},
  };
  for (const Case& c : cases) {
    auto entry = CardReStart::StringToCardsReStart(c.text);
    ASSERT_EQ(entry.has_value(), c.readable) << '"' << c.text << '"';
    if (!entry) continue;
    EXPECT_EQ(entry->CardNumber, c.number) << c.text;
    EXPECT_EQ(entry->CardSuit, c.suit) << c.text;
  }
}

TEST(CardReStartTest, WritesSuitByName) {
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((CardReStart{1, CardSuit::Spade}.ToString()), "1|Spade");
  EXPECT_EQ((CardReStart{11, CardSuit::Club}.ToString()), "11|Club");
}

}  // namespace
}  // namespace tessaly
