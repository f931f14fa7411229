/*
 * Checks the text of a dealt deck at two levels: a single number|suit entry, and a whole deal of
 * such entries joined at underscores. Expected deals come from DeckText, which builds the 104
 * entries for a given number of suits. A refused deal must both empty the caller's vector and give
 * a reason.
 */
#include "records/CardReStart.h"

#include <gtest/gtest.h>

#include "RecordsTestSupport.h"

namespace tessaly {
namespace {

TEST(CardReStartTest, EntriesReadByNameOrNumber) {
  struct Case {
    const char* text;
    std::optional<CardReStart> card;
  };
  const Case cases[] = {
      {"1|Spade", CardReStart{1, CardSuit::Spade}},
      {"1|0", CardReStart{1, CardSuit::Spade}},
      {"13|Diamond", CardReStart{13, CardSuit::Diamond}},
      {"12|2", CardReStart{12, CardSuit::Club}},
      {"1|Joker", std::nullopt},
      {"1|4", std::nullopt},
      {"0|Spade", std::nullopt},
      {"14|Heart", std::nullopt},
      {"1", std::nullopt},
      {"", std::nullopt},
      {"|", std::nullopt},
      {"1|Spade|x", std::nullopt},
      {"one|Heart", std::nullopt},
      {"1|spade", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CardReStart::StringToCardsReStart(c.text), c.card) << c.text;
  // Writing has one form only, the suit name, although reading takes the number too.
  EXPECT_EQ((CardReStart{11, CardSuit::Heart}.ToString()), "11|Heart");
}

TEST(CardReStartTest, DealTextsJoinAtUnderscoresAndReadAsWholeDeals) {
  const std::vector<CardReStart> few = {
      {1, CardSuit::Spade}, {13, CardSuit::Heart}, {7, CardSuit::Diamond}};
  EXPECT_EQ(CardReStart::JoinDealText(few), "1|Spade_13|Heart_7|Diamond");
  EXPECT_EQ(CardReStart::JoinDealText({}), "");

  std::vector<CardReStart> read = few;
  // The vector still holds three cards here, so this also shows that a read replaces the contents
  // instead of appending.
  EXPECT_TRUE(CardReStart::ParseDealText(test::DeckText(4, true), read));
  EXPECT_EQ(CardReStart::JoinDealText(read), test::DeckText(4));
  // An empty text reads as a deal without cards, not as a failure.
  EXPECT_TRUE(CardReStart::ParseDealText("", read));
  EXPECT_TRUE(read.empty());
}

TEST(CardReStartTest, ARefusedDealTextGivesNoCardsAndTheReadersReason) {
  const std::string deck = test::DeckText(2);
  struct Case {
    std::string text;
    int mode;
    const char* reason;
  };
  // Entries count from 0, so a trailing underscore after 104 good entries leaves an empty entry
  // 104.
  const Case cases[] = {
      {"1|Spade_13|Heart_7|Diamond", 0, "expected 104 entries, found 3"},
      {"+" + deck, 0, "entry 0 \"+1|Spade\": number is not 1 to 13"},
      {deck + "_", 0, "entry 104 \"\": empty entry"},
      {deck, 1, "Heart is not in the 1-suit deck"},
  };
  for (const Case& c : cases) {
    // The card put in beforehand proves that a refusal clears the vector.
    std::vector<CardReStart> read = {{1, CardSuit::Spade}};
    std::string error;
    EXPECT_FALSE(CardReStart::ParseDealText(c.text, read, &error, c.mode)) << c.reason;
    EXPECT_TRUE(read.empty()) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tessaly
