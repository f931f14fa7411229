#include "platform/sdl/SdlTurnedBlit.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {

namespace {

// A 3 × 2 picture of six different pixels, placed at (10, 10) and turned about its top-left
// corner: at quarter turns every screen pixel centre falls on a picture pixel centre, so each
// must take exactly that pixel.
struct QuarterTurn {
  float degrees;
  RectI box;
  // The picture pixel (column, row) that box pixel (x, y) shows.
  int (*column)(int x, int y);
  int (*row)(int x, int y);
};

const QuarterTurn kQuarterTurns[] = {
    {0, {10, 10, 3, 2}, [](int x, int) { return x; }, [](int, int y) { return y; }},
    {90, {8, 10, 2, 3}, [](int, int y) { return y; }, [](int x, int) { return 1 - x; }},
    {180, {7, 8, 3, 2}, [](int x, int) { return 2 - x; }, [](int, int y) { return 1 - y; }},
    {-90, {10, 7, 2, 3}, [](int, int y) { return 2 - y; }, [](int x, int) { return x; }},
};

}  // namespace

TEST(SdlTurnedBlitTest, QuarterTurnsPutEveryPixelWhereTheTurnTakesIt) {
  const std::vector<std::uint32_t> picture{0xff100000u, 0xff200000u, 0xff300000u,
                                           0xff000010u, 0xff000020u, 0xff000030u};
  const RectF dest{10, 10, 3, 2};
  for (const QuarterTurn& turn : kQuarterTurns) {
    SCOPED_TRACE(turn.degrees);
    const RectI box = TurnedBox(dest, turn.degrees, {0, 0});
    EXPECT_EQ(box.x, turn.box.x);
    EXPECT_EQ(box.y, turn.box.y);
    ASSERT_EQ(box.w, turn.box.w);
    ASSERT_EQ(box.h, turn.box.h);
    std::vector<std::uint32_t> out(static_cast<size_t>(box.w) * box.h, 0x12345678u);
    TurnPixels({picture.data(), 3, 2}, dest, turn.degrees, {0, 0}, box, out.data(), box.w);
    for (int y = 0; y < box.h; ++y) {
      for (int x = 0; x < box.w; ++x) {
        EXPECT_EQ(out[static_cast<size_t>(y) * box.w + x], picture[turn.row(x, y) * 3 + turn.column(x, y)])
            << "box pixel " << x << "," << y;
      }
    }
  }
}

// Turned by 45 degrees, the box's corners lie outside the picture and stay transparent, its
// middle is smoothed from the picture, and a row stride wider than the box is kept to.
TEST(SdlTurnedBlitTest, WhatThePictureDoesNotCoverIsTransparent) {
  const std::vector<std::uint32_t> picture(20 * 20, 0xff808080u);
  const RectF dest{0, 0, 20, 20};
  const RectI box = TurnedBox(dest, 45, {10, 10});
  EXPECT_EQ(box.w, box.h);
  EXPECT_GE(box.w, 28);
  const int stride = box.w + 5;
  std::vector<std::uint32_t> out(static_cast<size_t>(stride) * box.h, 0xdeadbeefu);
  TurnPixels({picture.data(), 20, 20}, dest, 45, {10, 10}, box, out.data(), stride);
  EXPECT_EQ(out[0], 0u);
  EXPECT_EQ(out[static_cast<size_t>(box.h - 1) * stride + box.w - 1], 0u);
  EXPECT_EQ(out[static_cast<size_t>(box.h / 2) * stride + box.w / 2], 0xff808080u);
  EXPECT_EQ(out[static_cast<size_t>(box.h / 2) * stride + box.w], 0xdeadbeefu);  // beyond the box
}

}  // namespace tessaly
