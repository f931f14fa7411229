#include "online/DealAnswer.h"

#include "dealtext/DealTextReader.h"

namespace tessaly {

std::optional<std::vector<CardReStart>> DealAnswer::ReadDeal(std::string_view text, int mode,
                                                             std::string& error) {
  const DealTextReading reading = DealTextReader::Read(text, mode);
  if (!reading.ok) {
    error = reading.error.Describe();
    return std::nullopt;
  }
  std::vector<CardReStart> cards;
  cards.reserve(reading.cards.size());
  for (const DealCard& card : reading.cards) {
    cards.push_back({card.number, static_cast<CardSuit>(card.suit)});
  }
  return cards;
}

}  // namespace tessaly
