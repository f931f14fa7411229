#include "game/engine/DealText.h"

namespace tessaly {

DealText::Parsed DealText::Parse(std::string_view text, int mode) {
  DealTextReading reading = DealTextReader::Read(text, mode);
  Parsed parsed;
  parsed.entries = CardReStart::FromDealCards(reading.cards);
  parsed.mode = reading.mode;
  parsed.error = std::move(reading.error);
  return parsed;
}

std::string DealText::Format(const std::vector<CardReStart>& entries) {
  return CardReStart::JoinDealText(entries);
}

}  // namespace tessaly
