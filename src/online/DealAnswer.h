#pragma once
// Reads a deal text that came from outside the game (a server answer, a stored daily deal) as
// exactly one whole deal of a mode: 104 readable entries holding the mode's two decks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/CardReStart.h"

namespace tessaly {

class DealAnswer {
 public:
  // The deal, or nothing with the reason in error.
  static std::optional<std::vector<CardReStart>> ReadDeal(std::string_view text, int mode,
                                                          std::string& error);
};

}  // namespace tessaly
