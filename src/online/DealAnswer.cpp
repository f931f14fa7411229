/*
 * Chooses the path of a random server deal and turns deal text into a card list. The list is built
 * after the reader has accepted the whole text, so a bad entry never yields part of a deal.
 */
#include "online/DealAnswer.h"

#include "dealtext/DealTextReader.h"

namespace tessaly {

std::string DealAnswer::RandomServerPath(int mode, const std::array<int, 3>& counts,
                                         const std::function<int(int)>& random) {
  const int suitIndex = SuitIndex(mode);
  // SuitIndex counts from 1 and the array from 0, so mode 4 reads counts[2]. A count of zero never
  // reaches random and gives deal 0.
  const int count = counts[static_cast<std::size_t>(suitIndex - 1)];
  const int n = count > 0 ? random(count) : 0;
  return "WinData2/data" + std::to_string(suitIndex) + "/" + std::to_string(n);
}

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
