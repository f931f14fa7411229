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

// Unturned but a quarter of a pixel off the grid, every screen pixel centre lies a quarter of
// the way from one picture pixel centre to the next: each channel takes three quarters of the
// nearer pixel and a quarter of the other (across, down, or both).
TEST(SdlTurnedBlitTest, APointBetweenPixelsMixesThemByItsDistanceToEach) {
  const std::vector<std::uint32_t> picture{0x10204080u, 0xf0e0c0a0u, 0x80808080u,
                                           0x00ff00ffu, 0xff00ff00u, 0x40404040u};
  struct Offset {
    float x, y;
    // The weights of picture pixels (0, 0), (1, 0), (0, 1), (1, 1) in box pixel (1, 1).
    double weights[4];
  };
  const Offset offsets[] = {{0.25f, 0, {0, 0, 0.25, 0.75}},
                            {0, 0.25f, {0, 0.25, 0, 0.75}},
                            {0.25f, 0.25f, {0.0625, 0.1875, 0.1875, 0.5625}}};
  for (const Offset& offset : offsets) {
    SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
    const RectF dest{10 + offset.x, 10 + offset.y, 3, 2};
    const RectI box{10, 10, 3, 2};
    std::vector<std::uint32_t> out(6, 0);
    TurnPixels({picture.data(), 3, 2}, dest, 0, {0, 0}, box, out.data(), box.w);
    const std::uint32_t got = out[4];  // box pixel (1, 1), centre (11.5, 11.5)
    const std::uint32_t around[4] = {picture[0], picture[1], picture[3], picture[4]};
    for (int shift = 0; shift < 32; shift += 8) {
      double mixed = 0;
      for (int i = 0; i < 4; ++i) mixed += offset.weights[i] * static_cast<double>((around[i] >> shift) & 0xff);
      EXPECT_NEAR(static_cast<double>((got >> shift) & 0xff), mixed, 1.5) << "channel at bit " << shift;
    }
  }
}

}  // namespace tessaly
