#include "online/DealAnswer.h"

#include <array>

namespace tessaly {
namespace {

constexpr std::size_t kFullDeal = 104;

// How many of each card a mode's two decks hold, by suit and number.
int Copies(int mode, CardSuit suit, int number) {
  if (number < 1 || number > 13) return 0;
  const int s = static_cast<int>(suit);
  switch (mode) {
    case 1: return s == 0 ? 8 : 0;
    case 2: return s <= 1 ? 4 : 0;
    case 4: return 2;
    default: return 0;
  }
}

}  // namespace

std::optional<std::vector<CardReStart>> DealAnswer::ReadDeal(std::string_view text, int mode,
                                                             std::string& error) {
  // Trailing line ends are what a text file or a web server may add; nothing else is.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::vector<CardReStart> cards;
  if (!CardReStart::ParseDealText(text, cards, &error)) return std::nullopt;
  if (cards.size() != kFullDeal) {
    error = std::to_string(cards.size()) + " entries instead of 104";
    return std::nullopt;
  }
  std::array<std::array<int, 14>, 4> seen{};
  for (const CardReStart& card : cards) {
    const int s = static_cast<int>(card.CardSuit);
    if (++seen[static_cast<std::size_t>(s)][static_cast<std::size_t>(card.CardNumber)] >
        Copies(mode, card.CardSuit, card.CardNumber)) {
      error = "entry " + card.ToString() + " is not part of the " + std::to_string(mode) + "-suit decks";
      return std::nullopt;
    }
  }
  return cards;
}

}  // namespace tessaly
