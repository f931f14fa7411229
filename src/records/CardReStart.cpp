#include "records/CardReStart.h"

#include "records/TextSplit.h"
#include "records/XmlValueText.h"

namespace tessaly {

std::string CardReStart::ToString() const {
  const auto name = EnumMemberName(CardSuit);
  return std::to_string(CardNumber) + "|" +
         (name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(CardSuit)));
}

std::optional<CardReStart> CardReStart::StringToCardsReStart(std::string_view cardString) {
  const auto parts = SplitText(cardString, '|');
  if (parts.size() != 2) return std::nullopt;
  CardReStart card;
  if (!ParseXmlInt32(parts[0], card.CardNumber) || card.CardNumber < 1 || card.CardNumber > 13)
    return std::nullopt;
  const auto suit = ParseCardSuit(TrimXmlSpace(parts[1]));
  if (!suit) return std::nullopt;
  card.CardSuit = *suit;
  return card;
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
                                std::string* error) {
  if (text.empty()) return true;
  for (std::string_view piece : SplitText(text, '_')) {
    const auto card = StringToCardsReStart(piece);
    if (!card) {
      if (error) *error = "unreadable deal entry '" + std::string(piece.substr(0, 32)) + "'";
      return false;
    }
    cards.push_back(*card);
  }
  return true;
}

}  // namespace tessaly
