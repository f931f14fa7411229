/*
 * Pins the one-line text of a card: eight fields joined by underscores, written by ToString and
 * read back by StringToCard. A wrong field count or one unreadable field makes the whole text
 * fail.
 */
#include "records/CardOptions.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(CardOptionsTest, OneLineFormRoundTrips) {
  CardOptions card;
  card.Id = 4;
  card.IsBack = true;
  card.CardNumber = 12;
  card.CardSuit = CardSuit::Diamond;
  card.CardPosition = {-201, 91.5f, 0};
  card.CardColumn = 6;
  EXPECT_EQ(card.ToString(), "4_3_12_6_True_-201_91.5_0");
  EXPECT_EQ(CardOptions::StringToCard(card.ToString()), card);
  EXPECT_EQ(CardOptions::StringToCard("4_Diamond_12_6_TRUE_-201_91.5_0"), card);
}

TEST(CardOptionsTest, BrokenOneLineFormsDoNotRead) {
  // In order: no text, seven fields, nine fields, an unknown suit number, a flag that is not true
  // or false, and letters in a position and in the id.
  for (const char* text :
       {"", "4_3_12_6_True_-201_91.5", "4_3_12_6_True_-201_91.5_0_1", "4_9_12_6_True_0_0_0",
        "4_3_12_6_yes_0_0_0", "4_3_12_6_True_x_0_0", "a_3_12_6_True_0_0_0"}) {
    EXPECT_FALSE(CardOptions::StringToCard(text)) << text;
  }
}

}  // namespace
}  // namespace tessaly
