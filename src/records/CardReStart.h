#pragma once
// One card of a deal, and the deal text that lists a whole deal in stock order
// ("1|Spade_13|Heart_..."). Deal texts come from the content server, the built-in deals, the
// daily cache and the progress record's restart text.

#include "dealtext/DealTextReader.h"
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
  // Reads "number|suit" by the deal-text reader's rules; nothing when it does not read.
  static std::optional<CardReStart> StringToCardsReStart(std::string_view cardString);
  // The cards of a deal the deal-text reader read.
  static std::vector<CardReStart> FromDealCards(const std::vector<DealCard>& cards);

  // The deal text of a list, entries joined by "_"; the empty list gives the empty text.
  static std::string JoinDealText(const std::vector<CardReStart>& cards);
  // Reads a whole deal text with the deal-text reader into `cards`, the deck checked against
  // `mode` (0: the mode its suits point to). The empty text is an empty deal. A refused text
  // leaves `cards` empty and gives false, with the entry at fault in `error`.
  static bool ParseDealText(std::string_view text, std::vector<CardReStart>& cards,
                            std::string* error = nullptr, int mode = 0);
};

}  // namespace tessaly
