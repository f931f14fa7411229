#pragma once
// The one reader of deal texts, for the game and for the solver's tools alike: 104 entries
// "number|suit" joined by "_", in stock order. A number is 1 to 13 in plain decimal digits; a
// suit is written by name ("Spade", "Heart", "Club", "Diamond") or by its number 0 to 3. The
// cards must be exactly the two-deck set of one mode (1, 2 or 4 suits). Blanks around the
// whole text are ignored; anything else that breaks a rule refuses the text, naming the entry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct DealCard {
  int number = 1;  // 1 (ace) to 13 (king)
  int suit = 0;    // 0 spades, 1 hearts, 2 clubs, 3 diamonds
  bool operator==(const DealCard&) const = default;
};

struct DealTextError {
  int index = -1;     // entry index in stock order, -1 when no single entry is at fault
  std::string entry;  // the entry as written
  std::string reason;
  // One line for logs and command output: entry 7 "0|Club": number is not 1 to 13.
  std::string Describe() const;
};

struct DealTextReading {
  bool ok = false;
  int mode = 0;                 // 1, 2 or 4 when ok
  std::vector<DealCard> cards;  // the 104 cards in stock order when ok, else empty
  DealTextError error;          // why the text was refused
};

class DealTextReader {
 public:
  static constexpr int FullDeal = 104;

  // Reads a deal text; mode 0 takes the mode its suits point to (only spades 1, spades and
  // hearts 2, any club or diamond 4), 1, 2 or 4 insists on that one.
  static DealTextReading Read(std::string_view text, int mode = 0);
  // Reads one entry; on failure says why in `reason` when given.
  static std::optional<DealCard> ReadEntry(std::string_view entry, std::string* reason = nullptr);
  // The entry of a card as deal texts write it, suit by name ("12|Heart").
  static std::string Entry(DealCard card);
  // True for the modes the game plays: 1, 2 and 4 suits.
  static bool IsMode(int mode);
};

}  // namespace tessaly
