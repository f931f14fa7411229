/*
 * Assigns pictures to pages by filling a shelf from left to right, then opening a shelf below it,
 * then a new page. Work goes in sorted order, but results are stored under the input index, so
 * callers can match them to their sizes.
 */
#include "resources/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace tessaly {

AtlasPacker::Layout AtlasPacker::Pack(const std::vector<SizeI>& sizes, int maxPageSide) {
  Layout layout;
  layout.placements.resize(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Tallest first keeps shelves full; ties by width, then input order, so layouts are stable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });

  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  auto startPage = [&] {
    layout.pages.push_back({0, 0});
    shelfX = shelfY = shelfHeight = 0;
  };
  for (size_t index : order) {
    const int cellW = sizes[index].width + 2 * kPadding;
    const int cellH = sizes[index].height + 2 * kPadding;
    // Skipped sizes, empty ones included, keep the default placement with page -1.
    if (sizes[index].width <= 0 || sizes[index].height <= 0 || cellW > maxPageSide || cellH > maxPageSide) continue;
    if (layout.pages.empty()) startPage();
    if (shelfX + cellW > maxPageSide) {  // next shelf
      shelfY += shelfHeight;
      shelfX = shelfHeight = 0;
    }
    // Within a shelf no cell is taller than the first, so this can only happen at a shelf's start.
    if (shelfY + cellH > maxPageSide) startPage();
    SizeI& page = layout.pages.back();
    // A 10 by 20 picture first on a page takes a 12 by 22 cell, and its own pixels start at (1,
    // 1).
    layout.placements[index] = {static_cast<int>(layout.pages.size()) - 1,
                                RectI{shelfX + kPadding, shelfY + kPadding, sizes[index].width, sizes[index].height}};
    shelfX += cellW;
    shelfHeight = std::max(shelfHeight, cellH);
    page.width = std::max(page.width, shelfX);
    page.height = std::max(page.height, shelfY + cellH);
  }
  return layout;
}

}  // namespace tessaly
