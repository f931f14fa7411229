#include "records/CardReStart.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ((CardReStart{11, CardSuit::Heart}.ToString()), "11|Heart");
}

TEST(CardReStartTest, DealTextsJoinAndSplitAtUnderscores) {
  const std::vector<CardReStart> deal = {
      {1, CardSuit::Spade}, {13, CardSuit::Heart}, {7, CardSuit::Diamond}};
  EXPECT_EQ(CardReStart::JoinDealText(deal), "1|Spade_13|Heart_7|Diamond");
  EXPECT_EQ(CardReStart::JoinDealText({}), "");
  std::vector<CardReStart> read;
  EXPECT_TRUE(CardReStart::ParseDealText("1|Spade_13|1_7|Diamond", read));
  EXPECT_EQ(read, deal);
  read.clear();
  EXPECT_TRUE(CardReStart::ParseDealText("", read));
  EXPECT_TRUE(read.empty());
}

TEST(CardReStartTest, ADealTextStopsAtItsFirstBadEntry) {
  for (const char* text :
       {"1|Spade_13|Heart_", "1|Spade_13|Heart_x|Club_7|Diamond", "1|Spade_13|Heart__2|Club"}) {
    std::vector<CardReStart> read;
    std::string error;
    EXPECT_FALSE(CardReStart::ParseDealText(text, read, &error)) << text;
    EXPECT_EQ(read, (std::vector<CardReStart>{{1, CardSuit::Spade}, {13, CardSuit::Heart}}))
        << text;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace tessaly
