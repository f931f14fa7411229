#include "platform/sdl/SdlScaledCopies.h"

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

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kShadow{0, 0, 0, 77};

// A panel's frame in small: a soft shadow round a rounded body of a vertical gradient, its
// corners see-through and a translucent line along its border.
std::vector<std::uint32_t> Frame(int w, int h) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
  const int radius = 12;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int dx = std::max({radius - x, x - (w - 1 - radius), 0});
      const int dy = std::max({radius - y, y - (h - 1 - radius), 0});
      const int outside = dx * dx + dy * dy - radius * radius;
      std::uint32_t alpha = 0xff;
      if (outside > 0) alpha = outside < 30 ? 0x50 : 0;
      if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) alpha = std::min<std::uint32_t>(alpha, 0x70);
      pixels[static_cast<size_t>(y) * w + x] =
          alpha << 24 | (0xf0u - static_cast<std::uint32_t>(y)) << 16 | (0xe0u - static_cast<std::uint32_t>(y / 2)) << 8 |
          (0x90u + static_cast<std::uint32_t>(x % 40));
    }
  }
  return pixels;
}

// A screen of stripes, so a pixel blended where it should be copied (or the other way) shows.
void Stripes(Renderer& r) {
  r.Clear({20, 40, 60, 255});
  for (int x = 0; x < 240; x += 12) r.FillRect({static_cast<float>(x), 0, 6, 180}, {200, 90, 30, 160});
}

}  // namespace

// A picture prepared at a size before it is first drawn comes from a copy made then: the
// frame that first draws it must show exactly what scaling it on that draw shows.
class PreparedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = OpenHeadlessScreen(temp_, {240, 180});
    ASSERT_TRUE(platform_);
  }
  Renderer& R() { return platform_->GetRenderer(); }
  TextureId MakeFrame() {
    const auto pixels = Frame(60, 50);
    return R().CreateTexture(60, 50, pixels.data());
  }
  // Counts the pixels two screenshots disagree on (only inside `within` when given; outside
  // it, shot b is compared with `outside`).
  int Differences(const std::string& a, const std::string& b, const RectI* within = nullptr,
                  const std::string& outside = {}) {
    PngPicture first(a), second(b);
    std::optional<PngPicture> bare;
    if (within) bare.emplace(outside);
    if (first.Width() != second.Width() || first.Height() != second.Height()) return -1;
    int count = 0;
    for (int y = 0; y < first.Height(); ++y) {
      for (int x = 0; x < first.Width(); ++x) {
        const bool inside = !within || (x >= within->x && x < within->x + within->w && y >= within->y &&
                                        y < within->y + within->h);
        const Color p = inside ? first.At(x, y) : bare->At(x, y), q = second.At(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
      }
    }
    return count;
  }
  std::string Shot(const std::string& name) {
    const std::string path = (temp_ / name).string();
    EXPECT_TRUE(R().SaveScreenshot(path));
    return path;
  }

  TempFolder temp_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(PreparedPictureTest, FirstDrawShowsWhatScalingOnTheDrawShows) {
  using Draw = std::function<void(Renderer&, TextureId)>;
  struct Case {
    const char* what;
    const RectI* source;
    RectF dest;
    Color tint;
    const RectI* clip;
  };
  const RectI part{4, 2, 50, 44};
  const RectI clip{70, 40, 60, 50};
  const std::vector<Case> cases = {
      {"whole, at a fraction of a pixel", nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, kWhite, nullptr},
      {"grown in one direction only", nullptr, {20, 5, 60, 170.5f}, kWhite, nullptr},
      {"a part of it", &part, {30.2f, 20.9f, 120.3f, 140.6f}, kWhite, nullptr},
      {"tinted and translucent", nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, {255, 200, 160, 200}, nullptr},
      {"clipped across its middle and edge", nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, kWhite, &clip},
      {"partly off the screen", nullptr, {-20.5f, -10.3f, 170.2f, 120.8f}, kWhite, nullptr},
      {"a shadow (tinted black, translucent)", nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, kShadow, nullptr},
      {"a shadow, clipped", nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, kShadow, &clip},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const Draw draw = [&c](Renderer& r, TextureId texture) {
      Stripes(r);
      r.SetClipRect(c.clip);
      r.DrawTexture(texture, c.source, c.dest, 0, {}, c.tint);
      r.SetClipRect(nullptr);
    };
    const TextureId scaled = MakeFrame(), prepared = MakeFrame();
    const SizeI size{static_cast<int>(c.dest.w), static_cast<int>(c.dest.h)};
    EXPECT_TRUE(R().PrepareScaled(prepared, c.source, size));
    // Drawn once: scaled on the draw. SDL scales only the clipped part of a clipped picture,
    // with its samples shifted; a kept copy shows that part of the whole picture, as the
    // frames after the first always have: clipped, it is compared with the unclipped picture.
    Stripes(R());
    const std::string bare = Shot("bare" + std::to_string(i) + ".png");
    Case unclipped = c;
    unclipped.clip = nullptr;
    const Draw reference = [&](Renderer& r, TextureId texture) {
      Stripes(r);
      r.DrawTexture(texture, unclipped.source, unclipped.dest, 0, {}, unclipped.tint);
    };
    reference(R(), scaled);
    const std::string direct = Shot("direct" + std::to_string(i) + ".png");
    for (const bool held : {false, true}) {
      if (held) R().StartFrame();
      draw(R(), prepared);
      if (held) R().FinishFrame();
      EXPECT_EQ(Differences(direct, Shot("prepared" + std::to_string(i) + ".png"), c.clip, bare), 0)
          << (held ? "held" : "drawn");
    }
    R().DestroyTexture(scaled);
    R().DestroyTexture(prepared);
  }
}

// A copy made on the way finds its opaque cross when first drawn as a shadow: from the first
// draw (scaled on the draw) to the ones from the copy, the screen shows the same.
TEST_F(PreparedPictureTest, AShadowLooksTheSameBeforeAndAfterItsCopyIsMade) {
  const TextureId frame = MakeFrame();
  std::vector<std::string> shots;
  for (int draw = 0; draw < 4; ++draw) {
    R().StartFrame();
    Stripes(R());
    R().DrawTexture(frame, nullptr, {13.6f, 12.2f, 150.7f, 110.4f}, 0, {}, kShadow);
    R().FinishFrame();
    shots.push_back(Shot("shadow" + std::to_string(draw) + ".png"));
  }
  for (int draw = 1; draw < 4; ++draw) EXPECT_EQ(Differences(shots[0], shots[draw]), 0) << "draw " << draw;
}

// Drawn into a picture (transparent to start with) the alpha left behind counts too: the
// picture shown over the stripes must look the same.
TEST_F(PreparedPictureTest, DrawnIntoAPictureItLeavesTheSameAlpha) {
  const RectF dest{5.5f, 4.5f, 130.4f, 100.6f};
  std::vector<std::string> shots;
  for (const bool prepare : {false, true}) {
    const TextureId frame = MakeFrame();
    if (prepare) {
      EXPECT_TRUE(R().PrepareScaled(frame, nullptr, {130, 100}));
    }
    const TextureId picture = R().CreatePicture(150, 120);
    ASSERT_TRUE(R().BeginPicture(picture));
    R().DrawTexture(frame, nullptr, dest, 0, {}, kWhite);
    R().EndPicture();
    Stripes(R());
    R().DrawTexture(picture, nullptr, {40, 30, 150, 120}, 0, {}, kWhite);
    shots.push_back(Shot(prepare ? "prepared.png" : "direct.png"));
    R().DestroyTexture(picture);
    R().DestroyTexture(frame);
  }
  EXPECT_EQ(Differences(shots[0], shots[1]), 0);
}

TEST_F(PreparedPictureTest, NothingToPrepareForAPictureDrawnAsItIsOrMissing) {
  const TextureId frame = MakeFrame();
  EXPECT_FALSE(R().PrepareScaled(frame, nullptr, {60, 50}));
  EXPECT_FALSE(R().PrepareScaled(frame + 100, nullptr, {80, 70}));
  EXPECT_FALSE(R().PrepareScaled(frame, nullptr, {2000, 2000})) << "beyond the budget";
}

// The budgets, on a software renderer of its own over a 100 × 100 surface: 20,000 pixels for
// the copies made on the way, 25,000 for the prepared ones.
class ScaledCopiesBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(screen_);
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    ASSERT_TRUE(renderer_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 10, 10);
    const std::vector<std::uint32_t> opaque(100, 0xff336699u);
    SDL_UpdateTexture(picture_, nullptr, opaque.data(), 40);
  }
  void TearDown() override {
    copies_.Drop();
    SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
  }
  // A picture drawn at a size in two frames in a row: kept on the way.
  const SdlScaledCopies::Kept* DrawnTwice(TextureId id, int w, int h) {
    copies_.NextFrame();
    copies_.Get(renderer_, id, picture_, nullptr, w, h);
    copies_.NextFrame();
    return copies_.Get(renderer_, id, picture_, nullptr, w, h);
  }
  const SdlScaledCopies::Kept* Kept(TextureId id, int w, int h) {
    return copies_.Get(renderer_, id, picture_, nullptr, w, h);
  }

  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  SdlScaledCopies copies_{nullptr};
};

TEST_F(ScaledCopiesBudgetTest, CopiesMadeOnTheWayNeverPushOutAPreparedOne) {
  ASSERT_TRUE(copies_.Prepare(renderer_, 1, picture_, nullptr, 100, 150));
  for (TextureId id = 2; id < 6; ++id) EXPECT_NE(DrawnTwice(id, 100, 90), nullptr);  // 36,000 pixels made
  const SdlScaledCopies::Kept* prepared = Kept(1, 100, 150);
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->across.w * prepared->across.h, 100 * 150) << "an opaque picture is opaque all over";
  EXPECT_EQ(Kept(2, 100, 90), nullptr) << "the oldest made on the way went for the later ones";
}

TEST_F(ScaledCopiesBudgetTest, APreparationMakesRoomAmongThePreparedOnlyAndGoesWithItsPicture) {
  ASSERT_NE(DrawnTwice(2, 100, 100), nullptr);
  ASSERT_TRUE(copies_.Prepare(renderer_, 1, picture_, nullptr, 100, 150));
  copies_.NextFrame();
  ASSERT_TRUE(copies_.Prepare(renderer_, 3, picture_, nullptr, 100, 110));  // 26,000: the first goes
  EXPECT_EQ(Kept(1, 100, 150), nullptr);
  EXPECT_NE(Kept(3, 100, 110), nullptr);
  EXPECT_NE(Kept(2, 100, 100), nullptr);
  EXPECT_FALSE(copies_.Prepare(renderer_, 4, picture_, nullptr, 200, 130)) << "more than the whole budget";
  copies_.Drop(3);
  copies_.NextFrame();
  EXPECT_EQ(Kept(3, 100, 110), nullptr);
}

}  // namespace tessaly
