#include "platform/sdl/SdlTurnedBlit.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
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

namespace {

// A screen of 96 × 80 pixels with a pattern under whatever is drawn, and its software renderer.
class PatternScreen {
 public:
  explicit PatternScreen(Uint32 format) : surface_(SDL_CreateRGBSurfaceWithFormat(0, 96, 80, 32, format)) {
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 96; ++x) Row(y)[x] = 0x80000000u | static_cast<std::uint32_t>((x * 37 + y * 11) & 0xffffff);
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~PatternScreen() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* Surface() const { return surface_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
  }
  // Its pixels, what a screen without alpha keeps of them only.
  std::vector<std::uint32_t> Pixels() const {
    const std::uint32_t mask = surface_->format->Amask ? 0xffffffffu : 0xffffffu;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 96; ++x) pixels.push_back(Row(y)[x] & mask);
    }
    return pixels;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_ = nullptr;
};

// A 40 × 30 picture: opaque but for a translucent band across rows 12-17 and a translucent
// rim a pixel wide, so its opaque parts are the blocks above and below the band inside the rim.
std::vector<std::uint32_t> BandedPicture(std::uint32_t blue) {
  std::vector<std::uint32_t> picture(40 * 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool rim = x == 0 || y == 0 || x == 39 || y == 29;
      const std::uint32_t alpha = rim ? 0x50u : y >= 12 && y < 18 ? 0x60u + static_cast<std::uint32_t>(x) : 0xffu;
      picture[static_cast<size_t>(y) * 40 + x] = alpha << 24 | static_cast<std::uint32_t>(x * 6) << 16 |
                                                 static_cast<std::uint32_t>(y * 8) << 8 | blue;
    }
  }
  return picture;
}
constexpr std::array<RectI, 2> kBandedOpaque{RectI{1, 1, 38, 11}, RectI{1, 18, 38, 11}};

void ExpectSameScreens(const std::vector<std::uint32_t>& expected, const std::vector<std::uint32_t>& got) {
  ASSERT_EQ(expected.size(), got.size());
  int differing = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != got[i] && differing++ < 5) {
      ADD_FAILURE() << "pixel " << i % 96 << "," << i / 96 << ": " << std::hex << expected[i] << " expected, "
                    << got[i] << " drawn";
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace

// Blended straight onto the screen's pixels, a turned picture must leave exactly the screen
// that drawing it through the scratch texture leaves: the same colours where it covers (its
// translucent edges and band included), nothing beyond the clip or the screen's edges
// touched, on screens with and without alpha.
TEST(SdlTurnedBlitTest, BlendingOntoTheScreenMatchesBlendingThroughTheScratchTexture) {
  const std::vector<std::uint32_t> picture = BandedPicture(0x40);
  struct Case {
    Uint32 format;
    RectF dest;
    float degrees;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, {20.3f, 15.7f, 40, 30}, 33, {0, 0, 96, 80}},
      {SDL_PIXELFORMAT_ARGB8888, {-12.5f, 50.2f, 40, 30}, -71, {0, 0, 96, 80}},  // over two edges
      {SDL_PIXELFORMAT_ARGB8888, {30, 20, 40, 30}, 150, {40, 10, 30, 45}},       // clipped
      {SDL_PIXELFORMAT_RGB888, {20.3f, 15.7f, 40, 30}, 33, {0, 0, 96, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, format " << SDL_GetPixelFormatName(c.format));
    std::vector<std::uint32_t> screens[2];
    for (int straight = 0; straight < 2; ++straight) {
      PatternScreen screen(c.format);
      SdlTurnedBlit blit;
      const TurnedPicture turned{.pixels = {picture.data(), 40, 30}, .dest = c.dest, .angleDegrees = c.degrees,
                                 .pivot = {20, 15}, .tint = {}, .clip = c.clip};
      EXPECT_TRUE(blit.Draw(screen.Renderer(), straight ? screen.Surface() : nullptr, turned));
      SDL_RenderFlush(screen.Renderer());
      screens[straight] = screen.Pixels();
    }
    ExpectSameScreens(screens[0], screens[1]);
  }
}

// Pictures that wait to see what the next one covers, and are then left out there, must
// leave the very screen that drawing each at once leaves: over a row of overlapping turned
// pictures whose opaque parts border translucent pixels, with a tinted one (drawn through the
// scratch texture), a change of clip and one wholly outside the clip among them.
TEST(SdlTurnedBlitTest, PicturesLeftOutUnderTheNextOneLeaveTheSameScreen) {
  const std::vector<std::uint32_t> pictures[2] = {BandedPicture(0x40), BandedPicture(0xc0)};
  const SDL_Rect whole{0, 0, 96, 80}, left{0, 0, 50, 80};
  struct Step {
    float x, degrees;
    Color tint;
    SDL_Rect clip;
  };
  const Step steps[] = {{10, 20, {}, whole},  {16, 27, {}, whole},       {22, 34, {}, whole},
                        {28, 41, {200, 255, 255, 255}, whole},            {34, 48, {}, whole},
                        {40, 55, {}, left}, {46, 62, {}, left},           {300, 5, {}, left},
                        {52, 69, {}, left}, {58, 76, {}, whole}};
  std::vector<std::uint32_t> screens[2];
  for (int waiting = 0; waiting < 2; ++waiting) {
    PatternScreen screen(SDL_PIXELFORMAT_ARGB8888);
    SdlTurnedBlit blit;
    int i = 0;
    for (const Step& step : steps) {
      const TurnedPicture turned{.pixels = {pictures[i++ % 2].data(), 40, 30},
                                 .dest = {step.x, 20.5f, 40, 30},
                                 .angleDegrees = step.degrees,
                                 .pivot = {20, 15},
                                 .tint = step.tint,
                                 .clip = step.clip,
                                 .opaque = kBandedOpaque};
      EXPECT_TRUE(blit.Draw(screen.Renderer(), screen.Surface(), turned, waiting == 1));
    }
    blit.Flush();
    SDL_RenderFlush(screen.Renderer());
    screens[waiting] = screen.Pixels();
  }
  ExpectSameScreens(screens[0], screens[1]);
}

// The cover of a picture's opaque part turned a quarter: exactly the columns whose centres lie
// a picture pixel inside it, none where the row misses it; two parts side by side make one span.
TEST(SdlTurnedBlitTest, ACoverHoldsThePixelCentresInsideItsOpaqueParts) {
  const std::vector<std::uint32_t> picture(20 * 10, 0xffffffffu);
  // 20 × 10 at (30, 40) turned a quarter about its top-left corner: it covers x 20-30, y 40-60.
  const Cover quarter = Cover::Of({picture.data(), 20, 10}, {30, 40, 20, 10}, 90, {0, 0}, {RectI{0, 0, 20, 10}});
  struct Row {
    int y;
    int count;
    std::pair<int, int> span;  // relative to a box from x = 10
  };
  const Row rows[] = {{40, 0, {}}, {41, 1, {11, 19}}, {58, 1, {11, 19}}, {59, 0, {}}, {10, 0, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.y);
    const Cover::Spans spans = quarter.Row(row.y, 10, 0, 40);
    ASSERT_EQ(spans.count, row.count);
    if (row.count) {
      EXPECT_EQ(spans.items[0], row.span);
    }
  }
  EXPECT_EQ(quarter.Row(45, 10, 13, 40).items[0], std::make_pair(13, 19));  // cut to the row's span
  const Cover halves = Cover::Of({picture.data(), 20, 10}, {0, 0, 20, 10}, 0, {0, 0},
                                 {RectI{0, 0, 12, 10}, RectI{8, 0, 12, 10}});
  const Cover::Spans joined = halves.Row(5, 0, 0, 40);
  ASSERT_EQ(joined.count, 1);
  EXPECT_EQ(joined.items[0], std::make_pair(1, 19));
  EXPECT_TRUE(Cover{}.Row(5, 0, 0, 40).count == 0);
}

}  // namespace tessaly
