/*
 * Converts a deal between a list of cards and its text form. Reading is left to DealTextReader,
 * whose cards are turned into CardReStart values, while writing joins the entries made by
 * ToString.
 */
#include "records/CardReStart.h"

namespace tessaly {

std::string CardReStart::ToString() const {
  // A suit value without a name is written as its number, so the entry still has two parts.
  const auto name = EnumMemberName(CardSuit);
  return std::to_string(CardNumber) + "|" +
         (name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(CardSuit)));
}

std::optional<CardReStart> CardReStart::StringToCardsReStart(std::string_view cardString) {
  const auto card = DealTextReader::ReadEntry(cardString);
  if (!card) return std::nullopt;
  // The cast relies on the reader numbering suits as CardSuit does.
  return CardReStart{card->number, static_cast<tessaly::CardSuit>(card->suit)};
}

std::vector<CardReStart> CardReStart::FromDealCards(const std::vector<DealCard>& cards) {
  std::vector<CardReStart> deal;
  deal.reserve(cards.size());
  for (const DealCard& card : cards) {
    deal.push_back({card.number, static_cast<tessaly::CardSuit>(card.suit)});
  }
  return deal;
}

std::string CardReStart::JoinDealText(const std::vector<CardReStart>& cards) {
  std::string text;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += '_';
    text += cards[i].ToString();
  }
  return text;
}

bool CardReStart::ParseDealText(std::string_view text, std::vector<CardReStart>& cards,
                                std::string* error, int mode) {
  cards.clear();
  // An empty text succeeds without reaching the reader, so the mode is not checked and `error`
  // stays as it was.
  if (text.empty()) return true;
  DealTextReading reading = DealTextReader::Read(text, mode);
  if (!reading.ok) {
    if (error) *error = reading.error.Describe();
    return false;
  }
  cards = FromDealCards(reading.cards);
  return true;
}

}  // namespace tessaly
