#pragma once
// One card of the solver's compact state: a single byte holding suit and number, so that
// columns are plain byte arrays that hash and copy cheaply.

#include <cstdint>

namespace tessaly::solver {

// Suits in the game's own numbering.
enum class Suit : std::uint8_t { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

struct Card {
  std::uint8_t code = 0;  // suit * 13 + (number - 1)

  static constexpr Card Make(Suit suit, int number) {
    return Card{static_cast<std::uint8_t>(static_cast<int>(suit) * 13 + number - 1)};
  }
  // Card number, 1 (ace) to 13 (king).
  constexpr int Number() const { return code % 13 + 1; }
  constexpr Suit GetSuit() const { return static_cast<Suit>(code / 13); }
  constexpr bool operator==(const Card&) const = default;
};

// Name of a suit as the deal text writes it.
const char* SuitName(Suit suit);

}  // namespace tessaly::solver
