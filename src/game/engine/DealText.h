#pragma once
// The deal text as the table reads it: card entries in stock order joined by "_", as prepared
// deals, daily deals and saved games carry them, read by the strict deal-text reader. A text
// it refuses gives no entries, so the caller can fall back to a random shuffle.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dealtext/DealTextReader.h"
#include "records/CardReStart.h"

namespace tessaly {

class DealText {
 public:
  static constexpr int FullDeal = DealTextReader::FullDeal;
  // The largest deal file read: a deal text is well under 1 KiB, so a larger file is refused
  // unread rather than held in memory.
  static constexpr std::size_t MaxFileBytes = 64 * 1024;

  struct Parsed {
    std::vector<CardReStart> entries;  // the whole deal in stock order; empty when refused
    int mode = 0;                      // the deck's mode (1, 2 or 4) when read
    DealTextError error;               // why the text was refused

    // A full deal: playable as it stands.
    bool Playable() const { return entries.size() == FullDeal; }
  };

  // Reads a deal text; mode 0 takes the mode its suits point to, 1, 2 or 4 insists on it.
  static Parsed Parse(std::string_view text, int mode = 0);
  // Reads the deal in a deal text file as Parse does; refused, with the reason, when the file
  // cannot be read or holds more than MaxFileBytes.
  static Parsed ReadFile(const std::filesystem::path& path, int mode = 0);

  // Entries joined by "_", suits by name; an empty list gives the empty text.
  static std::string Format(const std::vector<CardReStart>& entries);
};

}  // namespace tessaly
