#include "game/engine/DealText.h"

#include "game/engine/TextFields.h"

namespace tessaly {

DealText::Parsed DealText::Parse(std::string_view text) {
  Parsed parsed;
  text = TextFields::Trim(text);
  if (text.empty()) return parsed;
  for (std::string_view piece : TextFields::Split(text, '_')) {
    if (auto entry = CardReStart::StringToCardsReStart(piece)) {
      parsed.entries.push_back(*entry);
    } else {
      ++parsed.unreadable;
    }
  }
  return parsed;
}

std::string DealText::Format(const std::vector<CardReStart>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += '_';
    text += entries[i].ToString();
  }
  return text;
}

}  // namespace tessaly
