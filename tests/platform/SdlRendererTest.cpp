#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "HeadlessScreen.h"
#include "LogCapture.h"
#include "PngPicture.h"
#include "platform/PlatformFactory.h"

namespace tessaly {

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t argb) {
  return std::vector<std::uint32_t>(static_cast<size_t>(w) * h, argb);
}
}  // namespace

// The renderer is reached through the headless backend: the same software renderer over a
// surface that screenshots use.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = OpenHeadlessScreen(temp_, {200, 100});
    ASSERT_TRUE(platform_);
  }
  Renderer& R() { return platform_->GetRenderer(); }
  // Saves what was drawn and reads it back.
  std::unique_ptr<PngPicture> Shot(const std::string& name = "shot.png") {
    const std::string path = (temp_ / name).string();
    EXPECT_TRUE(R().SaveScreenshot(path));
    return std::make_unique<PngPicture>(path);
  }
  // The same draws in three frames in a row, a screenshot of each (kept copies come from the
  // second frame on).
  template <class Draws>
  std::vector<std::unique_ptr<PngPicture>> ThreeFrames(const std::string& name, Draws draws) {
    std::vector<std::unique_ptr<PngPicture>> shots;
    for (int frame = 0; frame < 3; ++frame) {
      R().Clear(kBlue);
      draws();
      shots.push_back(Shot(name + std::to_string(frame) + ".png"));
    }
    return shots;
  }
  TempFolder temp_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(SdlRendererTest, ScreenshotHoldsRectTextureAndText) {
  const FontId font = R().LoadFont(kFont);
  ASSERT_NE(font, 0u);
  // Left half red, right half green, 20x10.
  std::vector<std::uint32_t> pixels(20 * 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) pixels[y * 20 + x] = x < 10 ? 0xffff0000u : 0xff00ff00u;
  }
  const TextureId texture = R().CreateTexture(20, 10, pixels.data());
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(R().TextureSize(texture).width, 20);
  const TextureId text = R().RenderText("Spider \xe2\x99\xa0", {font, 32, true, 0});
  ASSERT_NE(text, 0u);
  const SizeI textSize = R().TextureSize(text);
  EXPECT_GT(textSize.width, 60);
  EXPECT_GT(textSize.height, 20);

  platform_->RequestRender();
  R().Clear(kBlack);
  R().FillRect({10, 10, 30, 20}, kBlue);
  R().DrawTexture(texture, nullptr, {50, 10, 40, 20}, 0, {}, kWhite);  // scaled x2
  R().DrawTexture(text, nullptr, {100, 40, float(textSize.width), float(textSize.height)}, 0, {}, kWhite);
  auto shot = Shot();
  ASSERT_TRUE(shot->Loaded());
  EXPECT_EQ(shot->Width(), 200);
  EXPECT_EQ(shot->Height(), 100);
  struct Probe {
    int x, y;
    Color expected;
  };
  for (const Probe& p : {Probe{5, 5, kBlack}, {10, 10, kBlue}, {39, 29, kBlue}, {40, 30, kBlack},
                         {55, 15, kRed}, {85, 25, kGreen}, {91, 15, kBlack}}) {
    EXPECT_TRUE(shot->Near(p.x, p.y, p.expected)) << p.x << "," << p.y << " is " << Describe(shot->At(p.x, p.y));
  }
  int lit = 0;
  for (int y = 40; y < 40 + textSize.height && y < 100; ++y) {
    for (int x = 100; x < 200; ++x) lit += shot->At(x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(lit, 100) << "the text left no white pixels";
}

TEST_F(SdlRendererTest, TintAndStraightAlphaBlend) {
  const auto white = Solid(4, 4, 0xffffffffu);
  const auto halfRed = Solid(4, 4, 0x80ff0000u);  // straight alpha: full red at half cover
  const TextureId whiteTexture = R().CreateTexture(4, 4, white.data());
  const TextureId halfRedTexture = R().CreateTexture(4, 4, halfRed.data());
  R().Clear(kBlue);
  R().DrawTexture(whiteTexture, nullptr, {0, 0, 20, 20}, 0, {}, {255, 128, 0, 255});
  R().DrawTexture(halfRedTexture, nullptr, {20, 0, 20, 20}, 0, {}, kWhite);
  R().DrawTexture(whiteTexture, nullptr, {40, 0, 20, 20}, 0, {}, {255, 255, 255, 0});  // invisible
  R().FillRect({60, 0, 20, 20}, {255, 255, 255, 64});
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(10, 10, {255, 128, 0, 255})) << Describe(shot->At(10, 10));
  EXPECT_TRUE(shot->Near(30, 10, {128, 0, 127, 255})) << Describe(shot->At(30, 10));
  EXPECT_TRUE(shot->Near(50, 10, kBlue)) << Describe(shot->At(50, 10));
  EXPECT_TRUE(shot->Near(70, 10, {64, 64, 255, 255})) << Describe(shot->At(70, 10));
}

TEST_F(SdlRendererTest, RotationTurnsClockwiseAroundThePivot) {
  const auto red = Solid(40, 10, 0xffff0000u);
  const TextureId bar = R().CreateTexture(40, 10, red.data());
  R().Clear(kBlack);
  // A 40x10 bar with its top-left at (100,50), turned 90 degrees about that corner, hangs
  // down to the left of it: x 90..100, y 50..90.
  R().DrawTexture(bar, nullptr, {100, 50, 40, 10}, 90, {0, 0}, kWhite);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(95, 80, kRed)) << Describe(shot->At(95, 80));
  EXPECT_TRUE(shot->Near(120, 55, kBlack)) << Describe(shot->At(120, 55));
  EXPECT_TRUE(shot->Near(105, 80, kBlack)) << Describe(shot->At(105, 80));
}

TEST_F(SdlRendererTest, SourceRectPicksPartOfTheTexture) {
  std::vector<std::uint32_t> pixels(20 * 10);
  for (int i = 0; i < 200; ++i) pixels[i] = (i % 20) < 10 ? 0xffff0000u : 0xff00ff00u;
  const TextureId texture = R().CreateTexture(20, 10, pixels.data());
  const RectI rightHalf{10, 0, 10, 10};
  R().Clear(kBlack);
  R().DrawTexture(texture, &rightHalf, {0, 0, 40, 40}, 0, {}, kWhite);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(2, 20, kGreen)) << Describe(shot->At(2, 20));
  EXPECT_TRUE(shot->Near(37, 20, kGreen)) << Describe(shot->At(37, 20));
}

TEST_F(SdlRendererTest, ClipLimitsDrawingAndAnEmptyClipHidesEverything) {
  R().Clear(kBlack);
  const RectI clip{10, 10, 20, 20};
  R().SetClipRect(&clip);
  R().FillRect({0, 0, 200, 100}, kRed);
  const RectI empty{50, 50, 0, 0};
  R().SetClipRect(&empty);
  R().FillRect({0, 0, 200, 100}, kGreen);
  R().SetClipRect(nullptr);
  R().FillRect({150, 0, 10, 10}, kBlue);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(15, 15, kRed)) << Describe(shot->At(15, 15));
  EXPECT_TRUE(shot->Near(5, 5, kBlack)) << Describe(shot->At(5, 5));
  EXPECT_TRUE(shot->Near(60, 60, kBlack)) << Describe(shot->At(60, 60));
  EXPECT_TRUE(shot->Near(155, 5, kBlue)) << Describe(shot->At(155, 5));
}

TEST_F(SdlRendererTest, TexturesSurviveAResizeOfTheScreen) {
  const auto red = Solid(8, 8, 0xffff0000u);
  const TextureId texture = R().CreateTexture(8, 8, red.data());
  const RectI clip{0, 0, 50, 50};
  R().SetClipRect(&clip);
  ASSERT_TRUE(platform_->Resize(100, 300));
  R().Clear(kBlack);
  R().DrawTexture(texture, nullptr, {10, 250, 30, 30}, 0, {}, kWhite);
  auto shot = Shot();
  EXPECT_EQ(shot->Width(), 100);
  EXPECT_EQ(shot->Height(), 300);
  EXPECT_TRUE(shot->Near(20, 260, kBlack)) << "the clip set before the resize still holds";
  R().SetClipRect(nullptr);
  R().DrawTexture(texture, nullptr, {10, 250, 30, 30}, 0, {}, kWhite);
  auto unclipped = Shot("second.png");
  EXPECT_TRUE(unclipped->Near(20, 260, kRed)) << Describe(unclipped->At(20, 260));
}

// Every way of making a texture must give back exactly its pixels, both at once and after a
// resize has rebuilt the textures from what the renderer kept, even once the caller has
// reused its own buffer.
TEST_F(SdlRendererTest, MadeTexturesKeepTheirExactPixelsThroughAResize) {
  constexpr int kW = 5, kH = 3;
  std::vector<std::uint32_t> pattern(kW * kH);
  for (int i = 0; i < kW * kH; ++i) pattern[i] = 0xff000000u | (static_cast<std::uint32_t>(i) * 0x0b1d37u & 0xffffffu);
  struct Case {
    const char* name;
    TextureId (*make)(Renderer&, std::vector<std::uint32_t>&);
  };
  const Case cases[] = {
      {"copied", [](Renderer& r, std::vector<std::uint32_t>& px) { return r.CreateTexture(kW, kH, px.data()); }},
      {"taken", [](Renderer& r, std::vector<std::uint32_t>& px) { return r.CreateTextureFromPixels(kW, kH, std::move(px)); }},
  };
  auto expectPattern = [&](const char* name, TextureId texture, const char* when) {
    R().Clear(kBlack);
    R().DrawTexture(texture, nullptr, {0, 0, kW, kH}, 0, {}, kWhite);
    auto shot = Shot();
    for (int i = 0; i < kW * kH; ++i) {
      const std::uint32_t p = pattern[i];
      const Color want{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), 255};
      const Color got = shot->At(i % kW, i / kW);
      EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
          << name << " " << when << " at " << i << ": " << Describe(got) << " for " << Describe(want);
    }
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform_->Resize(200, 100));
    std::vector<std::uint32_t> buffer = pattern, second = pattern;
    const TextureId texture = c.make(R(), buffer);
    const TextureId undrawn = c.make(R(), second);
    ASSERT_NE(texture, 0u) << c.name;
    EXPECT_EQ(R().TextureSize(texture).width, kW);
    EXPECT_EQ(R().TextureSize(texture).height, kH);
    expectPattern(c.name, texture, "at once");
    std::fill(buffer.begin(), buffer.end(), 0xff00ff00u);  // the caller reuses its buffer
    std::fill(second.begin(), second.end(), 0xff00ff00u);
    ASSERT_TRUE(platform_->Resize(60, 40));
    expectPattern(c.name, texture, "after a resize");
    expectPattern(c.name, undrawn, "first drawn after a resize");
    R().DestroyTexture(texture);
    R().DestroyTexture(undrawn);
  }
}

// The window's renderer keeps nothing: taken pixels are uploaded at their first draw and
// then let go, and the texture keeps drawing them.
TEST_F(SdlRendererTest, ARendererThatKeepsNothingStillDrawsTakenPixelsEveryTime) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(software, nullptr);
  {
    SdlRenderer renderer(software, {false, false});
    std::vector<std::uint32_t> pixels(4 * 2, 0xff2040ffu);
    pixels[0] = 0xffff8000u;
    const TextureId texture = renderer.CreateTextureFromPixels(4, 2, std::move(pixels));
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(pixels.empty()) << "the renderer took the pixels";
    for (int frame = 0; frame < 2; ++frame) {
      renderer.Clear(kBlack);
      renderer.DrawTexture(texture, nullptr, {2, 1, 4, 2}, 0, {}, kWhite);
      SDL_RenderPresent(software);
      const auto* row = static_cast<const std::uint32_t*>(target->pixels);
      const size_t stride = static_cast<size_t>(target->pitch) / 4;
      EXPECT_EQ(row[stride * 1 + 2] & 0xffffffu, 0xff8000u) << "frame " << frame;
      EXPECT_EQ(row[stride * 2 + 5] & 0xffffffu, 0x2040ffu) << "frame " << frame;
      EXPECT_EQ(row[0] & 0xffffffu, 0u) << "frame " << frame;
    }
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(target);
}

TEST_F(SdlRendererTest, PixelsOfTheWrongCountAreRefusedAndLeftToTheCaller) {
  LogCapture log;
  struct Case {
    int width, height;
    size_t pixels;
  };
  for (const Case& c : {Case{4, 4, 15}, Case{4, 4, 17}, Case{0, 4, 0}, Case{-2, -2, 4}, Case{4, 4, 0}}) {
    std::vector<std::uint32_t> buffer(c.pixels, 0xffff0000u);
    EXPECT_EQ(R().CreateTextureFromPixels(c.width, c.height, std::move(buffer)), 0u) << c.width << "x" << c.height;
    EXPECT_EQ(buffer.size(), c.pixels) << "a refused buffer stays with the caller";
  }
  EXPECT_TRUE(log.Contains("cannot make a texture of 4x4 from 15 pixels"));
}

TEST_F(SdlRendererTest, LoadedPngComesBackWithItsPixels) {
  std::vector<std::uint32_t> pixels(3 * 2, 0xff00ff00u);
  pixels[0] = 0xffff0000u;
  const TextureId source = R().CreateTexture(3, 2, pixels.data());
  R().Clear(kBlue);
  R().DrawTexture(source, nullptr, {0, 0, 3, 2}, 0, {}, kWhite);
  ASSERT_TRUE(platform_->Resize(3, 2));
  R().Clear(kBlue);
  R().DrawTexture(source, nullptr, {0, 0, 3, 2}, 0, {}, kWhite);
  const std::string path = (temp_ / "tiny.png").string();
  ASSERT_TRUE(R().SaveScreenshot(path));
  const TextureId loaded = R().LoadImage(path);
  ASSERT_NE(loaded, 0u);
  EXPECT_EQ(R().TextureSize(loaded).width, 3);
  EXPECT_EQ(R().TextureSize(loaded).height, 2);
  R().Clear(kBlack);
  R().DrawTexture(loaded, nullptr, {0, 0, 3, 2}, 0, {}, kWhite);
  auto shot = Shot("again.png");
  EXPECT_TRUE(shot->Near(0, 0, kRed));
  EXPECT_TRUE(shot->Near(2, 1, kGreen));
}

TEST_F(SdlRendererTest, MissingFilesGiveZeroWithALogLineAndZeroDrawsNothing) {
  LogCapture log;
  EXPECT_EQ(R().LoadImage((temp_ / "nope.png").string()), 0u);
  EXPECT_TRUE(log.Contains("nope.png"));
  log.Clear();
  EXPECT_EQ(R().LoadFont((temp_ / "nope.ttf").string()), 0u);
  EXPECT_TRUE(log.Contains("nope.ttf"));
  log.Clear();
  { std::ofstream(temp_ / "bad.png") << "not a picture"; }
  EXPECT_EQ(R().LoadImage((temp_ / "bad.png").string()), 0u);
  EXPECT_EQ(log.Lines().size(), 1u);

  EXPECT_EQ(R().RenderText("text", {0, 24, false, 0}), 0u);
  EXPECT_EQ(R().RenderText("text", {77, 24, false, 0}), 0u);
  const FontId font = R().LoadFont(kFont);
  EXPECT_EQ(R().RenderText("", {font, 24, false, 0}), 0u);
  EXPECT_EQ(R().CreateTexture(0, 5, nullptr), 0u);
  EXPECT_EQ(R().TextureSize(0).width, 0);

  R().Clear(kBlack);
  R().DrawTexture(0, nullptr, {0, 0, 200, 100}, 0, {}, kWhite);
  R().DrawTexture(12345, nullptr, {0, 0, 200, 100}, 45, {}, kWhite);
  R().DestroyTexture(0);
  R().DestroyTexture(12345);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(100, 50, kBlack));
}

TEST_F(SdlRendererTest, DestroyedTextureDrawsNothing) {
  const auto red = Solid(4, 4, 0xffff0000u);
  const TextureId texture = R().CreateTexture(4, 4, red.data());
  R().DestroyTexture(texture);
  R().Clear(kBlack);
  R().DrawTexture(texture, nullptr, {0, 0, 50, 50}, 0, {}, kWhite);
  EXPECT_EQ(R().TextureSize(texture).width, 0);
  EXPECT_TRUE(Shot()->Near(10, 10, kBlack));
}

namespace {

// A 60 × 40 picture of smooth colours with a translucent border.
std::vector<std::uint32_t> Gradient() {
  std::vector<std::uint32_t> pixels(60 * 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const auto alpha = static_cast<std::uint32_t>(x < 4 || y < 4 ? 0x60 : 0xff);
      pixels[static_cast<size_t>(y) * 60 + x] = alpha << 24 | static_cast<std::uint32_t>(x * 4) << 16 |
                                                 static_cast<std::uint32_t>(y * 6) << 8 | 0x40u;
    }
  }
  return pixels;
}

// Pixels of two screenshots whose colours differ by more than tolerance in a channel.
int Differing(const PngPicture& a, const PngPicture& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Color p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

// A scaled picture drawn in two frames in a row is drawn from a copy kept at its drawn size
// from then on: the later frames must show exactly the pixels the first drew straight from the
// picture, tinted and from a part of it; a destroyed picture takes its copies with it.
TEST_F(SdlRendererTest, ScaledPicturesDrawnAgainShowTheSamePixels) {
  const auto pixels = Gradient();
  const TextureId texture = R().CreateTexture(60, 40, pixels.data());
  const RectI part{10, 5, 40, 30};
  const auto shots = ThreeFrames("frame", [&] {
    R().DrawTexture(texture, nullptr, {3.6f, 2.2f, 27.7f, 18.4f}, 0, {}, kWhite);
    R().DrawTexture(texture, &part, {40, 5, 33.3f, 25.1f}, 0, {}, {255, 200, 100, 180});
  });
  EXPECT_EQ(Differing(*shots[0], *shots[1], 0), 0);
  EXPECT_EQ(Differing(*shots[0], *shots[2], 0), 0);
  R().DestroyTexture(texture);
  R().Clear(kBlack);
  R().DrawTexture(texture, nullptr, {3.6f, 2.2f, 27.7f, 18.4f}, 0, {}, kWhite);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(15, 10, kBlack)) << Describe(shot->At(15, 10));
}

// A list drawn from one plate: the second draw of a picture at one size in a frame is made a
// copy at that size and the later ones are drawn from it; every row must look like the first.
TEST_F(SdlRendererTest, APictureDrawnSeveralTimesInOneFrameLooksTheSameEachTime) {
  const auto pixels = Gradient();
  const TextureId texture = R().CreateTexture(60, 40, pixels.data());
  R().Clear(kBlue);
  for (int row = 0; row < 3; ++row) {
    R().DrawTexture(texture, nullptr, {2, 2.0f + 30 * row, 47.7f, 26.4f}, 0, {}, kWhite);
    R().DrawTexture(texture, nullptr, {100, 2.0f + 30 * row, 47.7f, 26.4f}, 0, {}, {255, 200, 100, 180});
  }
  auto shot = Shot();
  for (int row = 1; row < 3; ++row) {
    for (int x = 0; x < 150; ++x) {
      for (int y = 0; y < 28; ++y) {
        const Color first = shot->At(x, y);
        ASSERT_TRUE(shot->Near(x, y + 30 * row, first, 0))
            << "row " << row << " at " << x << "," << y << ": " << Describe(shot->At(x, y + 30 * row)) << " not "
            << Describe(first);
      }
    }
  }
}

// Small turned pictures drawn again are turned by the renderer itself from their kept copies:
// the picture must stay where SDL's own turning put it in the first frame, with the same
// colours; only pixels along its edges may differ.
TEST_F(SdlRendererTest, TurnedPicturesDrawnAgainStayInPlace) {
  const auto pixels = Gradient();
  const TextureId texture = R().CreateTexture(60, 40, pixels.data());
  const RectI part{10, 5, 40, 30};
  const auto shots = ThreeFrames("turned", [&] {
    R().DrawTexture(texture, nullptr, {30, 30, 41.2f, 27.5f}, 33, {20, 13}, kWhite);
    R().DrawTexture(texture, &part, {130, 40, 30, 22}, -71, {15, 11}, {200, 255, 255, 180});
  });
  // The two pictures cover about 1,800 pixels, their edges about 300; moved by two pixels,
  // some 370 would differ.
  EXPECT_LT(Differing(*shots[0], *shots[2], 24), 200);
  EXPECT_EQ(Differing(*shots[1], *shots[2], 0), 0);
  for (auto [x, y] : {std::pair{50, 43}, {145, 51}}) {
    const Color first = shots[0]->At(x, y);
    EXPECT_TRUE(shots[2]->Near(x, y, first, 8)) << Describe(first) << " then " << Describe(shots[2]->At(x, y));
  }
}

// A large turned picture is turned by the renderer itself from the texture's own pixels: a part
// of a texture, tinted, lands where SDL's turning puts it (here 90 degrees about its top-left
// corner: it hangs down to the left of it) with that part's colours only.
TEST_F(SdlRendererTest, LargeTurnedPartsOfATextureLandInPlaceWithTheirOwnColours) {
  std::vector<std::uint32_t> halves(240 * 120, 0xffff0000u);  // red left half, green right half
  for (int y = 0; y < 120; ++y) std::fill_n(halves.begin() + y * 240 + 120, 120, 0xff00ff00u);
  const TextureId texture = R().CreateTexture(240, 120, halves.data());
  const RectI greenHalf{120, 0, 120, 120};
  for (int frame = 0; frame < 2; ++frame) {  // the second frame as the first
    R().Clear(kBlack);
    R().DrawTexture(texture, &greenHalf, {100, -20, 180, 170}, 90, {0, 0}, {255, 255, 255, 128});
    auto shot = Shot();
    for (auto [x, y] : {std::pair{20, 10}, {90, 90}, {-60 + 100, 60}}) {
      EXPECT_TRUE(shot->Near(x, y, {0, 128, 0, 255})) << x << "," << y << " " << Describe(shot->At(x, y));
    }
    EXPECT_TRUE(shot->Near(150, 50, kBlack)) << Describe(shot->At(150, 50));
  }
}

// A picture starts transparent and keeps what each drawing into it added.
TEST_F(SdlRendererTest, APictureKeepsWhatEarlierDrawingIntoItAdded) {
  const auto red = Solid(4, 4, 0xffff0000u);
  const auto green = Solid(4, 4, 0xff00ff00u);
  const TextureId redTexture = R().CreateTexture(4, 4, red.data());
  const TextureId greenTexture = R().CreateTexture(4, 4, green.data());
  const TextureId picture = R().CreatePicture(60, 20);
  ASSERT_NE(picture, 0u);
  ASSERT_TRUE(R().BeginPicture(picture));
  R().DrawTexture(redTexture, nullptr, {0, 0, 20, 20}, 0, {}, kWhite);
  R().EndPicture();
  ASSERT_TRUE(R().BeginPicture(picture));
  R().DrawTexture(greenTexture, nullptr, {20, 0, 20, 20}, 0, {}, kWhite);
  R().EndPicture();
  R().Clear(kBlue);
  R().DrawTexture(picture, nullptr, {0, 0, 60, 20}, 0, {}, kWhite);
  auto shot = Shot();
  EXPECT_TRUE(shot->Near(10, 10, kRed)) << Describe(shot->At(10, 10));
  EXPECT_TRUE(shot->Near(30, 10, kGreen)) << Describe(shot->At(30, 10));
  EXPECT_TRUE(shot->Near(50, 10, kBlue)) << Describe(shot->At(50, 10));
}

TEST_F(SdlRendererTest, WrappedTextBreaksIntoLinesAndBoldIsWider) {
  const FontId font = R().LoadFont(kFont);
  const std::string sentence = "Build descending runs of one suit to clear the table";
  const TextureId line = R().RenderText(sentence, {font, 20, false, 0});
  const TextureId wrapped = R().RenderText(sentence, {font, 20, false, 150, TextAlign::Center});
  const TextureId bold = R().RenderText(sentence, {font, 20, true, 0});
  ASSERT_NE(line, 0u);
  ASSERT_NE(wrapped, 0u);
  EXPECT_LE(R().TextureSize(wrapped).width, 150);
  EXPECT_GE(R().TextureSize(wrapped).height, 3 * R().TextureSize(line).height);
  EXPECT_GT(R().TextureSize(bold).width, R().TextureSize(line).width);
}

TEST_F(SdlRendererTest, UnwritableScreenshotPathFailsWithALogLine) {
  LogCapture log;
  EXPECT_FALSE(R().SaveScreenshot((temp_ / "no/such/folder/shot.png").string()));
  EXPECT_TRUE(log.Contains("cannot save screenshot"));
}

}  // namespace tessaly
