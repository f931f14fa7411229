#pragma once
// Lays generated cards out like a game in progress over a background, so the set can be
// judged as a player sees it: overlapping columns, grey-tinted unmovable cards, the plates.

#include <string>

namespace tessaly {

class TableMock {
 public:
  // Writes a 720 x 1280 (or 1280 x 720 when `landscape`) picture in canvas units, at 1 px/unit.
  static bool write(const std::string& out, const std::string& root, int faceStyle, int back,
                    const std::string& background, bool landscape);
};

}  // namespace tessaly
