#pragma once
// Splitting of the game's small separator-joined texts (deal texts, table texts, step texts).

#include <string_view>
#include <vector>

namespace tessaly {

// The pieces of `text` between each `separator`; the empty text gives one empty piece.
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace tessaly
