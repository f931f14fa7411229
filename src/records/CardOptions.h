#pragma once
// One card of a saved game in progress: where it lay, which way up, and which card it is.
// The progress record stores the whole table as lists of these.

#include "records/CardSuit.h"
#include "records/Position3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

struct CardOptions {
  static constexpr const char* XmlName = "CardOptions";

  std::int32_t Id = 0;
  bool IsBack = false;
  std::int32_t CardNumber = 0;
  tessaly::CardSuit CardSuit = tessaly::CardSuit::Spade;
  Position3 CardPosition;
  std::int32_t CardColumn = 0;

  bool operator==(const CardOptions&) const = default;
  static const XmlFieldTable<CardOptions>& XmlFields();

  // One-line form "Id_suit_number_column_IsBack_x_y_z" (suit as its number, "True"/"False").
  std::string ToString() const;
  // Reads the one-line form (suit by name or number); nothing when it does not read.
  static std::optional<CardOptions> StringToCard(std::string_view cardString);
};

}  // namespace tessaly
