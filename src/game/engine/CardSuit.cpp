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

std::optional<CardSuit> ParseCardSuit(std::string_view text) {
  static constexpr CardSuit kAll[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club,
                                      CardSuit::Diamond};
  for (CardSuit suit : kAll) {
    if (text == CardSuitName(suit)) return suit;
  }
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') {
    return static_cast<CardSuit>(text[0] - '0');
  }
  return std::nullopt;
}

std::string CardName(CardSuit suit, int number) {
  return std::string(CardSuitName(suit)) + std::to_string(number);
}

}  // namespace tessaly
