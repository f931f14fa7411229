/*
 * Builds the ordered 104 cards of a mode and shuffles them with the caller's generator, whose
 * state advances with each draw.
 */
#include "solver/Deck.h"

#include <utility>

#include "dealtext/DealTextReader.h"

namespace tessaly::solver {

const char* SuitName(Suit suit) {
  switch (suit) {
    case Suit::Spade:
      return "Spade";
    case Suit::Heart:
      return "Heart";
    case Suit::Club:
      return "Club";
    case Suit::Diamond:
      return "Diamond";
  }
  return "?";
}

bool Deck::IsMode(int mode) { return DealTextReader::IsMode(mode); }

DealList Deck::Cards(int mode) {
  DealList cards{};
  int n = 0;
  for (int suit = 0; suit < mode; ++suit) {
    // Mode 4 gives 4 suits of 2 runs, mode 2 gives 2 of 4, both 104 cards; mode 3 would fill only
    // 78.
    for (int run = 0; run < 8 / mode; ++run) {
      for (int number = 1; number <= 13; ++number) {
        cards[n++] = Card::Make(static_cast<Suit>(suit), number);
      }
    }
  }
  return cards;
}

DealList Deck::Shuffled(int mode, std::mt19937_64& random) {
  DealList cards = Cards(mode);
  for (std::uint64_t i = cards.size() - 1; i > 0; --i) {
    // Rejection keeps every index equally likely.
    std::uint64_t bound = i + 1;
    // The limit is a multiple of bound. If max were 10 and bound 3, it would be 9: draws 9 and 10
    // are repeated, and 0 to 8 hit each index three times.
    std::uint64_t limit = random.max() - random.max() % bound;
    std::uint64_t draw;
    do {
      draw = random();
    } while (draw >= limit);
    std::swap(cards[i], cards[draw % bound]);
  }
  return cards;
}

}  // namespace tessaly::solver
