#pragma once
// Reads a deal text that came from outside the game (a server answer, a stored daily deal) as
// exactly one whole deal of a mode: 104 readable entries holding the mode's two decks.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/CardReStart.h"

namespace tessaly {

class DealAnswer {
 public:
  // The server's folder number of a mode: 1 and 2 for one and two suits, 3 for four.
  static int SuitIndex(int mode) { return mode == 4 ? 3 : mode == 2 ? 2 : 1; }
  // "WinData2/data{suit index}/{n}" with n uniform below the server's count for the mode
  // (counts for 1, 2 and 4 suits); random gives a uniform integer below its argument.
  static std::string RandomServerPath(int mode, const std::array<int, 3>& counts,
                                      const std::function<int(int)>& random);
  // The deal, or nothing with the reason in error.
  static std::optional<std::vector<CardReStart>> ReadDeal(std::string_view text, int mode,
                                                          std::string& error);
};

}  // namespace tessaly
