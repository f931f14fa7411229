#pragma once
// The deal text: card entries in stock order joined by "_", as prepared deals, daily deals
// and saved games carry them. Reading never fails; unreadable entries are counted and left
// out so the caller can decide to fall back to a random shuffle.

#include <string>
#include <string_view>
#include <vector>

#include "records/CardReStart.h"

namespace tessaly {

class DealText {
 public:
  static constexpr int FullDeal = 104;

  struct Parsed {
    std::vector<CardReStart> entries;  // the readable entries, in text order
    int unreadable = 0;                // entries that could not be read

    // Exactly a full deal of readable entries: playable as it stands.
    bool Playable() const { return entries.size() == FullDeal; }
  };

  // Splits at "_" and reads each entry; an empty text has no entries.
  static Parsed Parse(std::string_view text);

  // Entries joined by "_", suits by name; an empty list gives the empty text.
  static std::string Format(const std::vector<CardReStart>& entries);
};

}  // namespace tessaly
