#include "game/engine/CardSuit.h"

namespace tessaly {

const char* CardSuitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::Spade:
      return "Spade";
    case CardSuit::Heart:
      return "Heart";
    case CardSuit::Club:
      return "Club";
    case CardSuit::Diamond:
      return "Diamond";
  }
  return "Spade";
}

std::string CardColorOf(CardSuit suit) {
  // Bit 1 separates spade/heart from club/diamond; what is left tells red from black.
  return (static_cast<std::int32_t>(suit) & ~2) != 0 ? "Red" : "Black";
}

std::string CardName(CardSuit suit, int number) {
  return std::string(CardSuitName(suit)) + std::to_string(number);
}

}  // namespace tessaly
