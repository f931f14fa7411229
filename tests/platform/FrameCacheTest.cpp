#include "platform/FrameCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessScreen.h"
#include "PngPicture.h"
#include "platform/PlatformFactory.h"
#include "platform/sdl/SdlRenderer.h"

namespace tessaly {

namespace {

std::vector<std::uint32_t> Pattern(int w, int h, std::uint32_t seed, bool translucent) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t alpha = translucent && (x + y) % 3 == 0 ? 0x80u : 0xffu;
      pixels[y * w + x] = alpha << 24 | ((seed * 40 + x * 7) & 0xff) << 16 |
                          ((seed * 90 + y * 5) & 0xff) << 8 | ((seed * 20 + x * y) & 0xff);
    }
  }
  return pixels;
}

// Counts the pixels two screenshots disagree on.
int Differences(const PngPicture& a, const PngPicture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Color p = a.At(x, y), q = b.At(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
    }
  }
  return count;
}

}  // namespace

// The software renderer a headless run draws with: each frame drawn through the frame cache
// must show exactly what the same calls drawn one by one show.
class FrameCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = OpenHeadlessScreen(temp_, {160, 120});
    ASSERT_TRUE(platform_);
    background_ = Make(320, 240, 1, false);  // scaled down to the screen, opaque
    card_ = Make(40, 60, 2, true);
    panel_ = Make(100, 60, 3, true);
  }
  SdlRenderer& R() { return static_cast<SdlRenderer&>(platform_->GetRenderer()); }
  TextureId Make(int w, int h, std::uint32_t seed, bool translucent) {
    const std::vector<std::uint32_t> pixels = Pattern(w, h, seed, translucent);
    return R().CreateTexture(w, h, pixels.data());
  }

  using Drawing = std::function<void(Renderer&)>;
  // Draws the frame held by the cache, then call by call, and counts where they differ.
  int HeldAgainstDirect(const Drawing& frame, const std::string& name) {
    R().StartFrame();
    frame(R());
    R().FinishFrame();
    kept_ = R().KeptCalls();
    PngPicture held(Shot(name + "-held.png"));
    frame(R());  // nothing held: straight to the screen, the cache's frames untouched
    PngPicture direct(Shot(name + "-direct.png"));
    return Differences(held, direct);
  }
  std::string Shot(const std::string& name) {
    const std::string path = (temp_ / name).string();
    EXPECT_TRUE(R().SaveScreenshot(path));
    return path;
  }

  // A table of cards, card number `moved` shifted a little, optionally clipped and under a
  // dimmed panel.
  Drawing Table(int moved, bool panel, bool clipped = false) {
    return [=, this](Renderer& r) {
      r.Clear({0, 0, 0, 255});
      r.DrawTexture(background_, nullptr, {0, 0, 160, 120}, 0, {}, {255, 255, 255, 255});
      if (clipped) {
        const RectI clip{10, 10, 60, 50};
        r.SetClipRect(&clip);
      }
      for (int i = 0; i < 12; ++i) {
        const float x = 5.0f + 12.5f * i + (i == moved ? 9.0f : 0.0f);
        r.DrawTexture(card_, nullptr, {x, 20.0f + 3 * i, 30, 45}, 0, {}, {255, 255, 255, 255});
      }
      if (clipped) r.DrawTexture(card_, nullptr, {50, 40, 30, 45}, 0, {}, {255, 200, 200, 220});
      if (panel) {
        r.FillRect({0, 0, 160, 120}, {0, 0, 0, 140});  // the dim backdrop
        r.DrawTexture(panel_, nullptr, {30, 30, 100, 60}, 0, {}, {255, 255, 255, 255});
      }
      r.SetClipRect(nullptr);  // as the scene leaves every frame
    };
  }

  TempFolder temp_;
  std::unique_ptr<HeadlessPlatform> platform_;
  TextureId background_ = 0, card_ = 0, panel_ = 0;
  std::size_t kept_ = 0;
};

TEST_F(FrameCacheTest, EveryFrameShowsItsOwnCallsWhateverTheLayerKept) {
  struct Step {
    const char* what;
    Drawing frame;
    std::optional<bool> firstFromLayer;  // whether its first frame starts from the kept picture
  };
  const std::vector<Step> steps = {
      {"a table", Table(-1, false), false},
      {"a panel opens over it", Table(-1, true), true},
      {"a card moves under the panel", Table(2, true), false},
      {"the panel closes", Table(2, false), std::nullopt},
      {"a clip in the table", Table(2, false, true), std::nullopt},
      {"a panel over the clipped table: the clip holds after the copy", Table(2, true, true), true},
      {"the first card moves", Table(0, true, true), std::nullopt},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].what);
    // A frame that stays is soon drawn from the layer alone.
    for (int repeat = 0; repeat < 12; ++repeat) {
      SCOPED_TRACE(repeat);
      EXPECT_EQ(HeldAgainstDirect(steps[i].frame,
                                  "step" + std::to_string(i) + "-" + std::to_string(repeat)),
                0);
      if (repeat == 0 && steps[i].firstFromLayer) {
        EXPECT_EQ(kept_ > 0, *steps[i].firstFromLayer);
      }
    }
    EXPECT_GT(kept_, 0u);
  }
}

// A frame's clear is left out under an opaque picture over the whole screen, and only there:
// whatever the screen showed before must not show through.
TEST_F(FrameCacheTest, TheClearGoesOnlyUnderAPictureThatHidesAllOfIt) {
  struct Case {
    const char* what;
    bool seeThrough;  // a picture with translucent pixels instead of the opaque background
    RectF dest;
    Color tint;
    bool clipped;
  };
  const Color plain{255, 255, 255, 255};
  const std::vector<Case> cases = {
      {"the whole screen", false, {0, 0, 160, 120}, plain, false},
      {"a pixel short", false, {0, 0, 160, 119}, plain, false},
      {"translucent", false, {0, 0, 160, 120}, {255, 255, 255, 200}, false},
      {"clipped", false, {0, 0, 160, 120}, plain, true},
      {"a picture with translucent pixels", true, {0, 0, 160, 120}, plain, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const TextureId picture = c.seeThrough ? card_ : background_;
    const Drawing frame = [&c, picture](Renderer& r) {
      r.Clear({0, 0, 0, 255});
      const RectI clip{10, 10, 60, 50};
      if (c.clipped) r.SetClipRect(&clip);
      r.DrawTexture(picture, nullptr, c.dest, 0, {}, c.tint);
      r.SetClipRect(nullptr);
    };
    for (int repeat = 0; repeat < 3; ++repeat) {
      R().Clear({255, 0, 255, 255});  // what the screen showed before
      EXPECT_EQ(HeldAgainstDirect(frame, "clear" + std::to_string(i) + "-" + std::to_string(repeat)), 0);
    }
  }
}

TEST_F(FrameCacheTest, TextureDestroyedWhileKeptIsNotShownAgain) {
  for (int i = 0; i < 3; ++i) HeldAgainstDirect(Table(-1, false), "warm" + std::to_string(i));
  ASSERT_GT(kept_, 0u);
  R().DestroyTexture(card_);
  EXPECT_EQ(HeldAgainstDirect(Table(-1, false), "destroyed"), 0);
}

TEST_F(FrameCacheTest, TextureDestroyedDuringAHeldFrameIsStillDrawnInIt) {
  const TextureId card = card_;
  R().StartFrame();
  Table(-1, false)(R());
  R().DestroyTexture(card);  // as a text giving its old picture back while it is drawn
  R().FinishFrame();
  PngPicture held(Shot("held.png"));
  EXPECT_EQ(R().TextureSize(card), SizeI{});  // gone once the frame is drawn
  card_ = Make(40, 60, 2, true);              // the same picture, drawn straight
  Table(-1, false)(R());
  PngPicture direct(Shot("direct.png"));
  EXPECT_EQ(Differences(held, direct), 0);
}

TEST_F(FrameCacheTest, ResizedScreenDrawsEveryCallAgain) {
  for (int i = 0; i < 3; ++i) HeldAgainstDirect(Table(-1, true), "warm" + std::to_string(i));
  ASSERT_GT(kept_, 0u);
  ASSERT_TRUE(platform_->Resize(120, 160));
  EXPECT_EQ(HeldAgainstDirect(Table(-1, true), "turned"), 0);
  EXPECT_EQ(kept_, 0u);
  HeldAgainstDirect(Table(-1, true), "turned-again");
  EXPECT_EQ(HeldAgainstDirect(Table(-1, true), "turned-kept"), 0);
  EXPECT_GT(kept_, 0u);
}

}  // namespace tessaly
