#pragma once
// Tiles generated pictures into one PNG with their names, for looking the set over.

#include <string>
#include <vector>

namespace tessaly {

class ContactSheet {
 public:
  // Loads <root>/<name>.png for each name and lays them out `columns` wide, each scaled to fit
  // a cell of cellWidth x cellHeight pixels (never enlarged beyond `maxZoom`).
  static bool write(const std::string& out, const std::string& root,
                    const std::vector<std::string>& names, int columns, int cellWidth,
                    int cellHeight, double maxZoom, unsigned background);
};

}  // namespace tessaly
