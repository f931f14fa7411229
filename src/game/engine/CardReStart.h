#pragma once
// One entry of a deal: the number and suit of one card, in stock order. Its text form
// "1|Spade" is what deal texts and saved games are made of.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/CardSuit.h"

namespace tessaly {

struct CardReStart {
  std::int32_t CardNumber = 1;
  ::tessaly::CardSuit CardSuit = ::tessaly::CardSuit::Spade;

  // "number|SuitName", for example "1|Spade".
  std::string ToString() const;

  // Reads "number|suit" with the suit as name or number; nothing when the entry is not
  // readable (no "|", a number outside 1 to 13, an unknown suit, an empty piece).
  static std::optional<CardReStart> StringToCardsReStart(std::string_view cardString);

  bool operator==(const CardReStart&) const = default;
};

}  // namespace tessaly
