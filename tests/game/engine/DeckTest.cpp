/*
 * Checks how the 104-card deck is built for each mode and how it is shuffled. The shuffle takes
 * its random source as a function, so the tests can pass fixed choices and foresee the result.
 */
#include "game/engine/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tessaly {
namespace {

TEST(DeckTest, DeckOfEachMode) {
  struct Case {
    int mode;
    std::map<CardSuit, int> suits;
  };
  // Mode 3 does not exist as a game, and it yields the one-suit deck instead of an empty one.
  const Case cases[] = {
      {1, {{CardSuit::Spade, 104}}},
      {2, {{CardSuit::Spade, 52}, {CardSuit::Heart, 52}}},
      {4, {{CardSuit::Spade, 26}, {CardSuit::Heart, 26}, {CardSuit::Club, 26}, {CardSuit::Diamond, 26}}},
      {3, {{CardSuit::Spade, 104}}},
  };
  for (const Case& c : cases) {
    auto deck = Deck::Init104Cards(c.mode);
    std::map<CardSuit, int> suits;
    for (const auto& card : deck) ++suits[card.CardSuit];
    EXPECT_EQ(suits, c.suits) << "mode " << c.mode;
    // Runs of ace to king, one after another.
    for (std::size_t i = 0; i < deck.size(); ++i) {
      EXPECT_EQ(deck[i].CardNumber, static_cast<int>(i % 13) + 1);
    }
  }
  auto two = Deck::Init104Cards(2);
  // The suits lie in whole blocks and do not alternate: cards 0 to 51 are spades and the hearts
  // begin at 52.
  EXPECT_EQ(two[51].CardSuit, CardSuit::Spade);
  EXPECT_EQ(two[52].CardSuit, CardSuit::Heart);
}

TEST(DeckTest, ShuffleDrawsTheChosenCardEachTime) {
  // Always taking the last card reverses the deck; always the first keeps it.
  auto deck = Deck::Init104Cards(4);
  // The function gets an exclusive upper bound, so upper - 1 is the last card still to be drawn.
  auto reversed = Deck::Wash104Cards(deck, [](int upper) { return upper - 1; });
  EXPECT_TRUE(std::equal(deck.rbegin(), deck.rend(), reversed.begin()));
  EXPECT_EQ(Deck::Wash104Cards(deck, [](int) { return 0; }), deck);
}

TEST(DeckTest, RandomDealIsAPermutation) {
  auto deal = Deck::RandomDeal(4, Deck::DefaultRandom());
  auto deck = Deck::Init104Cards(4);
  // Multiplying by 4 leaves room for the suit, so different cards get different keys and equal
  // sorted lists mean equal decks.
  auto key = [](const CardReStart& c) { return c.CardNumber * 4 + static_cast<int>(c.CardSuit); };
  auto sorted = [&](std::vector<CardReStart> v) {
    std::sort(v.begin(), v.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    return v;
  };
  EXPECT_EQ(sorted(deal), sorted(deck));
}

TEST(DeckTest, OutOfRangeRandomDoesNotBreakTheShuffle) {
  // 1000 lies far outside every bound the shuffle asks for, and all 104 entries must still come
  // out.
  auto deal = Deck::Wash104Cards(Deck::Init104Cards(1), [](int) { return 1000; });
  EXPECT_EQ(deal.size(), 104u);
}

}  // namespace
}  // namespace tessaly
