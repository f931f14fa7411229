#pragma once
// Reads and writes the deal text: 104 entries "number|suit" joined by "_", in stock order.
// Reading checks every entry and that the cards are exactly the two-deck set of a mode, and
// says which entry is wrong when they are not.

#include <string>
#include <string_view>

#include "solver/Deck.h"

namespace tessaly::solver {

struct DealTextError {
  int index = -1;     // entry index in stock order, -1 when no single entry is at fault
  std::string entry;  // the entry as written
  std::string reason;
  // One line for logs and command output.
  std::string Describe() const;
};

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
