/*
 * Converts suits to text and back through one name table indexed by the suit's number, with a
 * second reader that accepts the number as well.
 */
#include "records/CardSuit.h"

#include "records/XmlValueText.h"

#include <array>

namespace tessaly {
namespace {

// The order must follow the enum values, since an index is cast straight to a suit: index 2,
// "Club", becomes CardSuit::Club.
constexpr std::array<std::string_view, 4> kNames = {"Spade", "Heart", "Club", "Diamond"};

}  // namespace

std::optional<std::string_view> EnumMemberName(CardSuit suit) {
  const auto value = static_cast<std::int32_t>(suit);
  if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<std::size_t>(value)];
}

bool ParseEnumMember(std::string_view name, CardSuit& suit) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      suit = static_cast<CardSuit>(i);
      return true;
    }
  }
  return false;
}

std::optional<CardSuit> ParseCardSuit(std::string_view text) {
  CardSuit suit{};
  if (ParseEnumMember(text, suit)) return suit;
  // Tried only after the name fails: "3" gives Diamond, while "4" is out of range and gives
  // nothing.
  std::int32_t number = 0;
  if (ParseXmlInt32(text, number) && number >= 0 &&
      number < static_cast<std::int32_t>(kNames.size())) {
    return static_cast<CardSuit>(number);
  }
  return std::nullopt;
}

}  // namespace tessaly
