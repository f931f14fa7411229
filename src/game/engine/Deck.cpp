/*
 * Builds a mode's 104 cards in a fixed order and shuffles them by drawing positions from a
 * RandomInt. A seeded deal depends on the building order, on how drawn cards are removed and on
 * the generator's arithmetic, so changing one of them changes the deal that a seed names.
 */
#include "game/engine/Deck.h"

#include <memory>
#include <random>

namespace tessaly {

std::vector<CardReStart> Deck::Init104Cards(int mode) {
  std::vector<CardSuit> runs;
  switch (mode) {
    case 2:
      runs = {CardSuit::Spade, CardSuit::Spade, CardSuit::Spade, CardSuit::Spade,
              CardSuit::Heart, CardSuit::Heart, CardSuit::Heart, CardSuit::Heart};
      break;
    case 4:
      runs = {CardSuit::Spade, CardSuit::Spade, CardSuit::Heart,   CardSuit::Heart,
              CardSuit::Club,  CardSuit::Club,  CardSuit::Diamond, CardSuit::Diamond};
      break;
    default:
      runs.assign(8, CardSuit::Spade);
      break;
  }
  std::vector<CardReStart> deck;
  deck.reserve(104);
  for (CardSuit suit : runs) {
    for (int number = 1; number <= 13; ++number) deck.push_back({number, suit});
  }
  return deck;
}

std::vector<CardReStart> Deck::Wash104Cards(std::vector<CardReStart> deck,
                                            const RandomInt& random) {
  std::vector<CardReStart> stock;
  stock.reserve(deck.size());
  while (!deck.empty()) {
    int i = random(static_cast<int>(deck.size()));
    // A source that answers out of range gets the first card, which keeps the indexing and the
    // erase inside the deck.
    if (i < 0 || i >= static_cast<int>(deck.size())) i = 0;
    stock.push_back(deck[static_cast<std::size_t>(i)]);
    // Erasing keeps the order of the cards left, which later draws index into.
    deck.erase(deck.begin() + i);
  }
  return stock;
}

std::vector<CardReStart> Deck::RandomDeal(int mode, const RandomInt& random) {
  return Wash104Cards(Init104Cards(mode), random);
}

std::vector<CardReStart> Deck::SeededDeal(int mode, std::uint64_t seed) {
  return Wash104Cards(Init104Cards(mode), SeededRandom(seed));
}

Deck::RandomInt Deck::DefaultRandom() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int upper) {
    if (upper <= 1) return 0;
    return std::uniform_int_distribution<int>(0, upper - 1)(*engine);
  };
}

Deck::RandomInt Deck::SeededRandom(std::uint64_t seed) {
  // Copies of the returned function share this state, so they continue one sequence instead of
  // repeating it.
  auto state = std::make_shared<std::uint64_t>(seed);
  return [state](int upper) {
    if (upper <= 1) return 0;
    // A 64-bit mixing step over a Weyl sequence; draws that would favour the low numbers
    // are thrown back, so every number below `upper` is equally likely.
    const auto next = [&state] {
      std::uint64_t z = (*state += 0x9e3779b97f4a7c15ULL);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      return z ^ (z >> 31);
    };
    const auto bound = static_cast<std::uint64_t>(upper);
    // The unsigned wrap makes this 2^64 mod bound, the number of surplus draws. For a bound of 10
    // it is 6, so draws 0 to 5 are thrown back and the rest divide evenly.
    const std::uint64_t unfair = (0 - bound) % bound;
    std::uint64_t draw = next();
    while (draw < unfair) draw = next();
    return static_cast<int>(draw % bound);
  };
}

}  // namespace tessaly
