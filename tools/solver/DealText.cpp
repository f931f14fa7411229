/*
 * Converts between the shared deal text reader's cards and the solver's one-byte cards. Parse
 * carries over the reader's verdict, mode and error; Format joins single entries with underscores.
 */
#include "solver/DealText.h"

namespace tessaly::solver {

ParsedDeal DealText::Parse(std::string_view text, int mode) {
  DealTextReading reading = DealTextReader::Read(text, mode);
  ParsedDeal result;
  result.ok = reading.ok;
  result.mode = reading.mode;
  result.error = std::move(reading.error);
  // Bounded by both sizes, so a short reading leaves the remaining cards at code 0.
  for (std::size_t i = 0; i < reading.cards.size() && i < result.cards.size(); ++i) {
    const DealCard card = reading.cards[i];
    // Suit 1 with number 5 becomes code 17.
    result.cards[i] = Card::Make(static_cast<Suit>(card.suit), card.number);
  }
  return result;
}

std::string DealText::Entry(Card card) {
  return DealTextReader::Entry({card.Number(), static_cast<int>(card.GetSuit())});
}

std::string DealText::Format(const DealList& cards) {
  std::string text;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += '_';
    text += Entry(cards[i]);
  }
  return text;
}

}  // namespace tessaly::solver
