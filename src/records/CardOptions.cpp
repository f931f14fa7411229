/*
 * Converts a saved card to and from storage in two forms: named XML elements through XmlFields,
 * and a single line of eight parts joined by "_". ToString and StringToCard must agree on the
 * order of those parts, which is not the order of the XML elements.
 */
#include "records/CardOptions.h"

#include "records/TextSplit.h"
#include "records/XmlValueText.h"

namespace tessaly {
namespace {

// std::to_string would write a bool as 1 or 0 instead of a word.
std::string FormatCapitalBool(bool value) { return value ? "True" : "False"; }

}  // namespace

const XmlFieldTable<CardOptions>& CardOptions::XmlFields() {
  static const auto table = XmlFieldTable<CardOptions>()
                                .Element("Id", &CardOptions::Id)
                                .Element("IsBack", &CardOptions::IsBack)
                                .Element("CardNumber", &CardOptions::CardNumber)
                                .Element("CardSuit", &CardOptions::CardSuit)
                                .Element("CardPosition", &CardOptions::CardPosition)
                                .Element("CardColumn", &CardOptions::CardColumn);
  return table;
}

std::string CardOptions::ToString() const {
  return std::to_string(Id) + "_" + std::to_string(static_cast<std::int32_t>(CardSuit)) + "_" +
         std::to_string(CardNumber) + "_" + std::to_string(CardColumn) + "_" +
         FormatCapitalBool(IsBack) + "_" + FormatXmlFloat(CardPosition.x) + "_" +
         FormatXmlFloat(CardPosition.y) + "_" + FormatXmlFloat(CardPosition.z);
}

std::optional<CardOptions> CardOptions::StringToCard(std::string_view cardString) {
  const auto parts = SplitText(cardString, '_');
  // Exactly eight parts are needed, so a line with a part missing or added is refused before any
  // index is used.
  if (parts.size() != 8) return std::nullopt;
  CardOptions card;
  const auto suit = ParseCardSuit(TrimXmlSpace(parts[1]));
  // One bad part refuses the whole card, and the half-filled local is discarded. Only the form of
  // the numbers is checked here, not whether CardNumber or CardColumn is in range.
  if (!ParseXmlInt32(parts[0], card.Id) || !suit || !ParseXmlInt32(parts[2], card.CardNumber) ||
      !ParseXmlInt32(parts[3], card.CardColumn) || !ParseAnyCaseBool(parts[4], card.IsBack) ||
      !ParseXmlFloat(parts[5], card.CardPosition.x) ||
      !ParseXmlFloat(parts[6], card.CardPosition.y) ||
      !ParseXmlFloat(parts[7], card.CardPosition.z)) {
    return std::nullopt;
  }
  card.CardSuit = *suit;
  return card;
}

}  // namespace tessaly
