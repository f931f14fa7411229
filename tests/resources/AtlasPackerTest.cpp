/*
 * Checks layouts by their geometry instead of by fixed positions: each placed picture is widened
 * by its edge ring, and these cells must stay on their page without overlapping. ExpectSound does
 * this for one layout; each test runs it on its own mix of sizes and adds what is special to that
 * mix, such as page counts. Placements match sizes by index, and page -1 marks a picture left out.
 */
#include "resources/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaly {
namespace {

// The rectangle including the edge ring.
RectI Cell(const RectI& r) {
  // The ring lies on both sides, so the origin moves by one padding and the size grows by two.
  return {r.x - AtlasPacker::kPadding, r.y - AtlasPacker::kPadding, r.w + 2 * AtlasPacker::kPadding,
          r.h + 2 * AtlasPacker::kPadding};
}

// The strict comparisons let cells touch: one ending at x 278 and one starting there do not
// overlap.
bool Overlap(const RectI& a, const RectI& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSound(const std::vector<SizeI>& sizes, const AtlasPacker::Layout& layout, int maxSide) {
  ASSERT_EQ(layout.placements.size(), sizes.size());
  for (const SizeI& page : layout.pages) {
    EXPECT_LE(page.width, maxSide);
    EXPECT_LE(page.height, maxSide);
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& a = layout.placements[i];
    if (a.page < 0) continue;
    ASSERT_LT(a.page, static_cast<int>(layout.pages.size()));
    EXPECT_EQ(a.rect.w, sizes[i].width);
    EXPECT_EQ(a.rect.h, sizes[i].height);
    const RectI cell = Cell(a.rect);
    const SizeI page = layout.pages[static_cast<size_t>(a.page)];
    EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.w <= page.width && cell.y + cell.h <= page.height)
        << "picture " << i << " leaves its page";
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& b = layout.placements[j];
      if (b.page == a.page) {
        EXPECT_FALSE(Overlap(cell, Cell(b.rect))) << "pictures " << i << " and " << j;
      }
    }
  }
}

TEST(AtlasPackerTest, MixedSizesNeverOverlapAndStayOnTheirPages) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 300);
  std::vector<SizeI> sizes;
  for (int i = 0; i < 300; ++i) sizes.push_back({side(random), side(random)});
  const auto layout = AtlasPacker::Pack(sizes, 1024);
  ExpectSound(sizes, layout, 1024);
  EXPECT_GT(layout.pages.size(), 1u);  // 300 pictures of up to 300 px cannot share one 1024 page
  for (const auto& placement : layout.placements) EXPECT_GE(placement.page, 0);
}

TEST(AtlasPackerTest, AFullPageSpillsOntoTheNextAndCardsFillShelves) {
  // Cards with their rings are 278 x 398: 14 across and 10 down on a 4096 page.
  std::vector<SizeI> cards(156, SizeI{276, 396});
  const auto layout = AtlasPacker::Pack(cards);
  ExpectSound(cards, layout, AtlasPacker::kMaxPageSide);
  ASSERT_EQ(layout.pages.size(), 2u);
  // 14 x 278 is 3892, so the page is trimmed to what is used instead of staying 4096 wide.
  EXPECT_EQ(layout.pages[0].width, 14 * 278);
  EXPECT_EQ(layout.pages[0].height, 10 * 398);
  EXPECT_EQ(layout.pages[1].height, 2 * 398);  // 16 cards left: two shelves, trimmed
}

TEST(AtlasPackerTest, PicturesTooLargeForAPageAreLeftForTexturesOfTheirOwn) {
  const std::vector<SizeI> sizes = {{4095, 10}, {10, 10}, {4094, 4094}, {0, 5}};
  const auto layout = AtlasPacker::Pack(sizes);
  EXPECT_EQ(layout.placements[0].page, -1);  // the ring makes it 4097 wide
  EXPECT_EQ(layout.placements[2].page, 0);  // exactly fills a page with its ring
  // Listed before the 4094 square, yet on the later page, so page numbers do not follow list
  // order.
  EXPECT_EQ(layout.placements[1].page, 1);
  // A picture without area is left out too.
  EXPECT_EQ(layout.placements[3].page, -1);
  ExpectSound(sizes, layout, AtlasPacker::kMaxPageSide);
}

}  // namespace
}  // namespace tessaly
