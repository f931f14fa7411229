#pragma once
// One card of a deal, and the deal text that lists a whole deal in stock order
// ("1|Spade_13|Heart_..."). Deal texts come from the content server, the built-in deals, the
// daily cache and the progress record's restart text.

#include "records/CardSuit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct CardReStart {
  std::int32_t CardNumber = 0;
  tessaly::CardSuit CardSuit = tessaly::CardSuit::Spade;

  bool operator==(const CardReStart&) const = default;

  // "number|SuitName", for example "1|Spade".
  std::string ToString() const;
  // Reads "number|suit" (suit by name or number, number 1 to 13); nothing when it does not read.
  static std::optional<CardReStart> StringToCardsReStart(std::string_view cardString);

  // The deal text of a list, entries joined by "_"; the empty list gives the empty text.
  static std::string JoinDealText(const std::vector<CardReStart>& cards);
  // Appends the entries of a deal text to `cards` up to the first one that does not read.
  // False (with the bad entry in `error`) when an entry did not read; the empty text is an
  // empty deal.
  static bool ParseDealText(std::string_view text, std::vector<CardReStart>& cards,
                            std::string* error = nullptr);
};

}  // namespace tessaly
