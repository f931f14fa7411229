/*
 * Checks the text form of a deal in both directions: cards written as entries joined by
 * underscores, and such text parsed back into a card list with its mode. The tests start from an
 * ordered or a shuffled deck and compare cards by index, so the order of entries matters as much
 * as their content.
 */
#include "solver/DealText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly::solver {
namespace {

std::vector<std::string> Entries(int mode) {
  std::vector<std::string> entries;
  for (Card card : Deck::Cards(mode)) entries.push_back(DealText::Entry(card));
  return entries;
}

std::string Join(const std::vector<std::string>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "_" : "") + entries[i];
  return text;
}

TEST(DealTextTest, ReadsNamesAndNumbersInStockOrder) {
  std::vector<std::string> entries = Entries(4);
  entries[0] = "1|0";   // 1|Spade written by suit number
  entries[30] = "5|1";  // 5|Heart likewise
  // The two fives trade places, spades going to index 30 and hearts to index 4, so a parser that
  // put the deck in order would fail below.
  std::swap(entries[4], entries[30]);
  // No mode is passed, so it has to come from the entries, and the line end must not count as part
  // of the last one.
  ParsedDeal deal = DealText::Parse(Join(entries) + "\r\n");
  ASSERT_TRUE(deal.ok) << deal.error.Describe();
  EXPECT_EQ(deal.mode, 4);
  EXPECT_EQ(deal.cards[0], Card::Make(Suit::Spade, 1));
  EXPECT_EQ(deal.cards[4], Card::Make(Suit::Heart, 5));
  EXPECT_EQ(deal.cards[30], Card::Make(Suit::Spade, 5));
  EXPECT_EQ(deal.cards[103], Card::Make(Suit::Diamond, 13));
}

TEST(DealTextTest, FormatReadsBack) {
  for (int mode : {1, 2, 4}) {
    std::mt19937_64 random(mode);
    DealList cards = Deck::Shuffled(mode, random);
    ParsedDeal deal = DealText::Parse(DealText::Format(cards));
    ASSERT_TRUE(deal.ok) << deal.error.Describe();
    EXPECT_EQ(deal.mode, mode);
    EXPECT_EQ(deal.cards, cards);
  }
}

TEST(DealTextTest, ModeDecksHoldTheRightSuits) {
  struct Case {
    int mode;
    Suit suit;
    int copies;
  };
  for (const Case& c : {Case{1, Suit::Spade, 8}, Case{1, Suit::Heart, 0}, Case{2, Suit::Spade, 4},
                        Case{2, Suit::Heart, 4}, Case{2, Suit::Club, 0}, Case{4, Suit::Diamond, 2}}) {
    int found = 0;
    // Each match adds 1. The 104 cards hold eight sevens, split over 1, 2 or 4 suits into 8, 4 or
    // 2 copies.
    for (Card card : Deck::Cards(c.mode)) found += card == Card::Make(c.suit, 7);
    EXPECT_EQ(found, c.copies) << "mode " << c.mode << " suit " << SuitName(c.suit);
  }
}

TEST(DealTextTest, RefusalsComeFromTheSharedReader) {
  std::vector<std::string> entries = Entries(1);
  // The index counts from zero, and the message below must name the same number.
  entries[60] = "3|Heart";
  ParsedDeal deal = DealText::Parse(Join(entries), 1);
  EXPECT_FALSE(deal.ok);
  EXPECT_EQ(deal.error.Describe(), "entry 60 \"3|Heart\": Heart is not in the 1-suit deck");
}

}  // namespace
}  // namespace tessaly::solver
