#pragma once
// The solver's side of the deal text: the game's strict reader, turned into the solver's
// compact cards, and the writer of deal lists.

#include <string>
#include <string_view>

#include "dealtext/DealTextReader.h"
#include "solver/Deck.h"

namespace tessaly::solver {

using tessaly::DealTextError;

struct ParsedDeal {
  bool ok = false;
  int mode = 0;  // 1, 2 or 4 when ok
  DealList cards{};
  DealTextError error;
};

class DealText {
 public:
  // Reads a deal text; mode 0 takes the mode its suits point to, 1/2/4 insists on that one.
  static ParsedDeal Parse(std::string_view text, int mode = 0);
  // Writes a deal list with suit names ("1|Spade_...").
  static std::string Format(const DealList& cards);
  // Writes one card as its deal-text entry.
  static std::string Entry(Card card);
};

}  // namespace tessaly::solver
