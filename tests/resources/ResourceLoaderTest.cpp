/*
 * Drives the ResourceLoader over files written for each test and judges it from outside: by
 * sprites, texture counts, log lines and the pixels of screenshots. The parameterised tests run
 * once with a group packed into an atlas and once with a texture for each picture, and expect the
 * same sprites from both. The tests after them cover single pictures, sounds and fonts, then
 * pictures read on demand, ahead of time or again after a release. Where messages matter, the
 * LogCapture is created before the loader so that it sees them from the start.
 */
#include "resources/ResourceLoader.h"

#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "platform/PngPicture.h"
#include "ResourceFixture.h"

namespace tessaly {
namespace {

constexpr const char* kGroup = "Textures/Group";

struct PictureSpec {
  const char* name;
  int width;
  int height;
};
// The sizes differ in both directions, so a mix-up of two pictures, or of width and height, shows.
// The order matters as well, because the pattern seeds are counted along it.
const PictureSpec kPictures[] = {{"card", 30, 42}, {"wide", 61, 9}, {"dot", 3, 3}, {"tall", 7, 50}};

class ResourceLoaderTest : public ResourceFixture, public ::testing::WithParamInterface<GroupPacking> {
 protected:
  // Seeds run from 1 for "card" to 4 for "tall"; a test that compares pixels has to count them the
  // same way.
  void WriteGroup() {
    int seed = 0;
    for (const auto& p : kPictures) {
      WritePng(std::string(kGroup) + "/" + p.name + ".png", p.width, p.height, Pattern(p.width, p.height, ++seed));
    }
  }
  // Computes the pattern anew, so the expected colour depends on neither the file nor the loader.
  // Color is filled as red, green, blue, alpha while the word is ARGB, hence the shifts by 16, 8,
  // 0 and 24.
  Color Expected(int seed, const PictureSpec& p, int x, int y) const {
    const std::uint32_t argb = Pattern(p.width, p.height, seed)[static_cast<size_t>(y) * p.width + x];
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
  }
};

TEST_P(ResourceLoaderTest, AGroupHasEveryPngOfItsFolderSizedInCanvasUnits) {
  WriteGroup();
  // This text file and the picture in the subfolder below must stay out of the group; the size
  // check would count them.
  WriteFile(std::string(kGroup) + "/notes.txt", "not a picture");
  WritePng(std::string(kGroup) + "/Nested/inner.png", 4, 4, Pattern(4, 4, 9));
  // Only "wide" is listed: 61 / 30.5 gives 2 pixels per unit, and the other pictures fall back to
  // the default.
  WriteFile("art_manifest.txt", std::string(kGroup) + "/wide 61 9 30.5 4.5\n");
  ResourceLoader loader(*platform_);

  const SpriteGroup& group = loader.LoadSpriteGroup(kGroup, GetParam());
  ASSERT_EQ(group.size(), std::size(kPictures));
  for (const auto& p : kPictures) {
    ASSERT_TRUE(group.count(p.name)) << p.name;
    const Sprite& sprite = group.at(p.name);
    EXPECT_TRUE(sprite.Valid());
    EXPECT_EQ(sprite.source.w, p.width);
    EXPECT_EQ(sprite.source.h, p.height);
    const float ppu = std::string(p.name) == "wide" ? 2.0f : ArtManifest::kDefaultPixelsPerUnit;
    EXPECT_FLOAT_EQ(sprite.NativeSize().x, p.width / ppu) << p.name;
    EXPECT_FLOAT_EQ(sprite.NativeSize().y, p.height / ppu) << p.name;
  }
  // All four pictures fit on one atlas page, so there is one texture instead of four.
  EXPECT_EQ(loader.TextureCount(), GetParam() == GroupPacking::Atlas ? 1u : std::size(kPictures));
}

// Also after a resize of the headless screen, which rebuilds every texture from the pixels
// the renderer kept.
TEST_P(ResourceLoaderTest, DrawnSpritesShowTheirOwnPixelsAlsoAfterAResize) {
  WriteGroup();
  ResourceLoader loader(*platform_);
  const SpriteGroup& group = loader.LoadSpriteGroup(kGroup, GetParam());
  Renderer& renderer = platform_->GetRenderer();
  for (bool resized : {false, true}) {
    const char* when = resized ? "after a resize" : "as loaded";
    if (resized) {
      ASSERT_TRUE(platform_->Resize(420, 380));
    }
    renderer.Clear({0, 0, 0, 255});
    // Each sprite 1:1 at its own spot, with the ring around it for the atlas.
    int left = 10;
    for (const auto& p : kPictures) {
      const Sprite& sprite = group.at(p.name);
      renderer.DrawTexture(sprite.texture, &sprite.source,
                           RectF{static_cast<float>(left), 10, static_cast<float>(p.width), static_cast<float>(p.height)},
                           0, {}, {255, 255, 255, 255});
      if (GetParam() == GroupPacking::Atlas) {
        // Grown by one pixel on each side, into the ring around the picture. Drawn at left - 1 and
        // 199, it puts the picture itself at left and 200.
        RectI ring{sprite.source.x - 1, sprite.source.y - 1, p.width + 2, p.height + 2};
        renderer.DrawTexture(sprite.texture, &ring,
                             RectF{static_cast<float>(left - 1), 199, static_cast<float>(p.width + 2),
                                   static_cast<float>(p.height + 2)},
                             0, {}, {255, 255, 255, 255});
      }
      // Gives the left edges 10, 50, 121 and 134, far enough apart that the rings do not meet. The
      // checking loop below has to step in the same way.
      left += p.width + 10;
    }
    const auto shot = (folder_ / "shot.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    PngPicture picture(shot);
    ASSERT_TRUE(picture.Loaded());

    left = 10;
    int seed = 0;
    for (const auto& p : kPictures) {
      ++seed;
      // Both ends and the middle in each direction make nine points, enough to show a shift or a
      // flip.
      const int xs[] = {0, p.width / 2, p.width - 1};
      const int ys[] = {0, p.height / 2, p.height - 1};
      for (int x : xs) {
        for (int y : ys) {
          EXPECT_TRUE(picture.Near(left + x, 10 + y, Expected(seed, p, x, y)))
              << when << ": " << p.name << " at " << x << "," << y << ": " << Describe(picture.At(left + x, 10 + y));
        }
      }
      if (GetParam() == GroupPacking::Atlas) {
        // The ring repeats the edge: corners outside the picture match its corners.
        EXPECT_TRUE(picture.Near(left - 1, 199, Expected(seed, p, 0, 0))) << p.name;
        // The picture inside the ring starts at y 200, so the ring's lower row is at 200 +
        // p.height, which is 242 for "card".
        EXPECT_TRUE(picture.Near(left + p.width, 200 + p.height, Expected(seed, p, p.width - 1, p.height - 1)))
            << p.name;
        EXPECT_TRUE(picture.Near(left + p.width / 2, 199, Expected(seed, p, p.width / 2, 0))) << p.name;
      }
      left += p.width + 10;
    }
  }
}

TEST_P(ResourceLoaderTest, DamagedPicturesAreLoggedAndLeftOutWhileTheRestLoad) {
  WriteGroup();
  std::string png;
  {
    // Written outside the group's folder, so the good file that the damaged ones are made from is
    // not itself part of the group.
    WritePng("whole.png", 20, 20, Pattern(20, 20, 3));
    std::ifstream in(Resource("whole.png"), std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Damage {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string flipped = png;
  // XOR with a value other than zero changes the byte whatever it was, so this file differs from
  // the good one in exactly one byte.
  flipped[png.size() / 2] = static_cast<char>(flipped[png.size() / 2] ^ 0x5a);
  std::string huge = png;
  // In a PNG the signature takes 8 bytes and the length and type of the first chunk 4 each, so
  // byte 16 is the highest of the width. 20 becomes 0x7f000014.
  huge[16] = 0x7f;  // width far beyond any texture
  const Damage damages[] = {
      {"text", "just some text, long enough to pass for a header.....", "is not a PNG picture"},
      {"truncated", png.substr(0, png.size() / 2), "skipping sprite truncated"},
      {"flipped", flipped, "skipping sprite flipped"},
      {"huge", huge, "impossible size"},
      {"empty", "", "is not a PNG picture"},
  };
  for (const auto& d : damages) WriteFile(std::string(kGroup) + "/" + d.name + ".png", d.bytes);

  LogCapture log;
  ResourceLoader loader(*platform_);
  const SpriteGroup& group = loader.LoadSpriteGroup(kGroup, GetParam());
  // Damaged files neither add an entry nor keep the four good pictures from loading.
  EXPECT_EQ(group.size(), std::size(kPictures));
  for (const auto& p : kPictures) EXPECT_TRUE(group.count(p.name)) << p.name;
  for (const auto& d : damages) {
    EXPECT_FALSE(group.count(d.name)) << d.name;
    EXPECT_TRUE(log.Contains(std::string("skipping sprite ") + d.name)) << d.name;
    EXPECT_TRUE(log.Contains(d.reason)) << d.reason;
  }
}

TEST_P(ResourceLoaderTest, ASecondLoadOfAGroupReusesTheFirst) {
  WriteGroup();
  ResourceLoader loader(*platform_);
  const Sprite first = loader.LoadSpriteGroup(kGroup, GetParam()).at("card");
  const size_t textures = loader.TextureCount();
  // With the folder gone, the second load can succeed only from what the loader kept.
  std::filesystem::remove_all(Resource(kGroup));
  const SpriteGroup& again = loader.LoadSpriteGroup(kGroup, GetParam());
  ASSERT_TRUE(again.count("card"));
  EXPECT_EQ(again.at("card").texture, first.texture);
  EXPECT_EQ(loader.TextureCount(), textures);
}

// The last argument names the two runs Atlas and Separate, so a failure tells which packing it
// came from.
INSTANTIATE_TEST_SUITE_P(Packings, ResourceLoaderTest,
                         ::testing::Values(GroupPacking::Atlas, GroupPacking::SeparateTextures),
                         [](const auto& info) { return info.param == GroupPacking::Atlas ? "Atlas" : "Separate"; });

using ResourceLoaderSingleTest = ResourceFixture;

// A missing folder, a folder without pictures and a path that climbs out each give an empty group,
// but each has its own log line.
TEST_F(ResourceLoaderSingleTest, MissingAndEscapingGroupsAreEmptyAndLogged) {
  LogCapture log;
  ResourceLoader loader(*platform_);
  EXPECT_TRUE(loader.LoadSpriteGroup("Textures/Missing").empty());
  EXPECT_TRUE(log.Contains("no sprite folder Textures/Missing"));
  std::filesystem::create_directories(Resource("Textures/Empty"));
  EXPECT_TRUE(loader.LoadSpriteGroup("Textures/Empty").empty());
  EXPECT_TRUE(log.Contains("no pictures in sprite folder Textures/Empty"));
  EXPECT_TRUE(loader.LoadSpriteGroup("../Textures").empty());
  EXPECT_TRUE(log.Contains("refusing resource path outside the resource folder: \"../Textures\""));
  EXPECT_EQ(loader.TextureCount(), 0u);
}

TEST_F(ResourceLoaderSingleTest, ASinglePictureIsSizedByTheManifestAndKept) {
  WritePng("Textures/GameScreen/background_12_v.png", 36, 64, Pattern(36, 64, 1));
  WriteFile("art_manifest.txt", "Textures/GameScreen/background_12_v 36 64 24 42.6667\n");
  LogCapture log;
  ResourceLoader loader(*platform_);
  const Sprite sprite = loader.LoadSprite("Textures/GameScreen/background_12_v");
  ASSERT_TRUE(sprite.Valid());
  // 36 pixels over 24 units make 1.5 pixels per unit, and dividing the width by that gives 24
  // again.
  EXPECT_FLOAT_EQ(sprite.NativeSize().x, 24);
  // The second load has to return the same texture, and the count below shows that no other was
  // made.
  EXPECT_EQ(loader.LoadSprite("Textures/GameScreen/background_12_v").texture, sprite.texture);
  EXPECT_EQ(loader.TextureCount(), 1u);

  EXPECT_FALSE(loader.LoadSprite("Textures/GameScreen/background_99_v").Valid());
  EXPECT_TRUE(log.Contains("no picture Textures/GameScreen/background_99_v"));
  // An absolute path is refused for being outside the folder, with its own message and not as a
  // missing picture.
  EXPECT_FALSE(loader.LoadSprite("/etc/hostname").Valid());
  EXPECT_TRUE(log.Contains("refusing resource path outside the resource folder: \"/etc/hostname\""));
}

TEST_F(ResourceLoaderSingleTest, SoundsAndFontsLoadByResourceName) {
  WriteWav("Sounds/putcard.wav");
  WriteWav("Sounds/collect.wav");
  WriteFile("Sounds/readme.txt", "not a sound");
  std::filesystem::create_directories(Resource("Fonts"));
  // Needs the DejaVu font installed at this path: copy_file throws when it is absent, and the test
  // fails before the loader is built.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", Resource("Fonts/Title.ttf"));
  LogCapture log;
  ResourceLoader loader(*platform_);

  const SoundId putcard = loader.LoadSound("Sounds/putcard");
  EXPECT_NE(putcard, 0u);
  EXPECT_EQ(loader.LoadSound("Sounds/putcard"), putcard);
  EXPECT_EQ(loader.LoadSound("Sounds/nothing"), 0u);
  EXPECT_TRUE(log.Contains("no sound Sounds/nothing"));
  const auto clips = loader.LoadSoundFolder("Sounds");
  // Three files lie in the folder, but readme.txt is no sound.
  ASSERT_EQ(clips.size(), 2u);
  // Keys are file names without folder or extension, and a sound already loaded on its own keeps
  // its id.
  EXPECT_EQ(clips.at("putcard"), putcard);
  EXPECT_TRUE(clips.count("collect"));
  EXPECT_TRUE(loader.LoadSoundFolder("NoSounds").empty());
  EXPECT_TRUE(log.Contains("no sound folder NoSounds"));

  EXPECT_NE(loader.LoadFont("Fonts/Title"), 0u);
  EXPECT_EQ(loader.LoadFont("Fonts/Missing"), 0u);
  EXPECT_TRUE(log.Contains("no font Fonts/Missing"));
  EXPECT_EQ(loader.LoadFont("../Fonts/Title"), 0u);
}


TEST_F(ResourceLoaderSingleTest, APrefetchedPictureLoadsAsItWouldWithout) {
  WritePng("Textures/GameScreen/background_1_v.png", 36, 64, Pattern(36, 64, 1));
  WriteFile("Textures/GameScreen/background_2_v.png", "damaged, though long enough for a header");
  LogCapture log;
  ResourceLoader loader(*platform_);
  // A good picture, a damaged one, a missing one and a path outside the folder. Nothing is checked
  // at this point; the LoadSprite calls below must give the sprites and messages they would give
  // without the prefetch.
  for (const char* name : {"Textures/GameScreen/background_1_v", "Textures/GameScreen/background_2_v",
                           "Textures/GameScreen/background_3_v", "../outside"}) {
    loader.PrefetchSprite(name);
  }
  const Sprite sprite = loader.LoadSprite("Textures/GameScreen/background_1_v");
  ASSERT_TRUE(sprite.Valid());
  EXPECT_EQ(sprite.source.w, 36);
  EXPECT_FALSE(loader.LoadSprite("Textures/GameScreen/background_2_v").Valid());
  EXPECT_TRUE(log.Contains("skipping sprite Textures/GameScreen/background_2_v: "));
  EXPECT_FALSE(loader.LoadSprite("Textures/GameScreen/background_3_v").Valid());
  EXPECT_TRUE(log.Contains("no picture Textures/GameScreen/background_3_v"));
  // A prefetch nobody asked for is dropped with its picture.
  loader.ReleaseSprite("Textures/GameScreen/background_1_v");
  loader.PrefetchSprite("Textures/GameScreen/background_1_v");
  loader.ReleaseSprite("Textures/GameScreen/background_1_v");
  // The first release gave up the loaded texture and the second a prefetch that never became one,
  // so none is left.
  EXPECT_EQ(loader.TextureCount(), 0u);
}

// A group's picture is read when first asked for, and a released one is read again from its
// file when it is drawn next: after a release, after a release and a resize of the headless
// screen, and not at all (logged, nothing drawn) once its file is gone.
TEST_F(ResourceLoaderSingleTest, AGroupPictureLoadsWhenAskedAndAReleasedOneIsReadAgainWhenDrawn) {
  const std::vector<std::uint32_t> pattern = Pattern(30, 42, 5);
  WritePng(std::string(kGroup) + "/card.png", 30, 42, pattern);
  WritePng(std::string(kGroup) + "/other.png", 8, 8, Pattern(8, 8, 6));
  WriteFile(std::string(kGroup) + "/damaged.png", "not a picture at all, but long enough for a header");
  LogCapture log;
  ResourceLoader loader(*platform_);
  const Sprite card = loader.GroupSprite(kGroup, "card");
  ASSERT_TRUE(card.Valid());
  // Only the picture asked for has been read, though the folder holds three files.
  EXPECT_EQ(loader.TextureCount(), 1u);
  EXPECT_FALSE(loader.GroupSprite(kGroup, "missing").Valid());
  EXPECT_FALSE(loader.GroupSprite(kGroup, "damaged").Valid());
  EXPECT_TRUE(log.Contains("skipping sprite damaged"));
  loader.LoadGroup(kGroup);
  EXPECT_EQ(loader.TextureCount(), 2u);  // "other"; "damaged" is not tried again

  Renderer& renderer = platform_->GetRenderer();
  // Draws the picture afresh and returns the screen colour at one of its points. It keeps using
  // the sprite fetched at the start, so that sprite's texture and source rectangle must stay
  // usable through releases and a resize.
  auto drawnPixel = [&](int x, int y) {
    renderer.Clear({0, 0, 0, 255});
    renderer.DrawTexture(card.texture, &card.source, RectF{10, 10, 30, 42}, 0, {}, {255, 255, 255, 255});
    const auto shot = (folder_ / "shot.png").string();
    EXPECT_TRUE(renderer.SaveScreenshot(shot));
    return PngPicture(shot).At(10 + x, 10 + y);
  };
  auto expected = [&](int x, int y) {
    const std::uint32_t argb = pattern[static_cast<size_t>(y) * 30 + x];
    return Color{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                 static_cast<std::uint8_t>(argb), 255};
  };
  auto expectCard = [&](const char* when) {
    // The first pixel, one inside and the last one, since the indices of a 30 x 42 picture end at
    // 29 and 41.
    for (auto [x, y] : {std::pair{0, 0}, {15, 20}, {29, 41}}) {
      const Color c = drawnPixel(x, y);
      const Color e = expected(x, y);
      EXPECT_TRUE(c.r == e.r && c.g == e.g && c.b == e.b) << when << " at " << x << "," << y << ": " << Describe(c);
    }
  };
  expectCard("as loaded");
  loader.ReleaseGroup(kGroup);
  // The texture id outlives the release, so sprites that callers hold still name the right
  // picture.
  EXPECT_EQ(loader.GroupSprite(kGroup, "card").texture, card.texture);
  expectCard("after a release");
  loader.ReleaseGroup(kGroup, {"card"});
  ASSERT_TRUE(platform_->Resize(300, 200));
  expectCard("after a release and a resize");

  // The release has to come before the file is removed; with the pixels still held, the drawing
  // would not need the file.
  loader.ReleaseGroup(kGroup, {"card"});
  std::filesystem::remove(Resource(std::string(kGroup) + "/card.png"));
  const Color gone = drawnPixel(15, 20);
  // Black is what drawnPixel clears the screen to, so it means nothing was drawn; the pattern has
  // 225 in green at this point.
  EXPECT_TRUE(gone.r == 0 && gone.g == 0 && gone.b == 0) << Describe(gone);
  EXPECT_TRUE(log.Contains("cannot read picture"));
  // The failed read does not change the count: "card" keeps its texture entry beside "other".
  EXPECT_EQ(loader.TextureCount(), 2u);
}

// Pictures decoded ahead on other threads come out as they would have been read when asked,
// damaged ones logged the same way; those nobody asked for are let go and read when asked.
TEST_F(ResourceLoaderSingleTest, PrefetchedGroupPicturesLoadAsTheyWouldWithout) {
  const std::vector<std::uint32_t> pattern = Pattern(30, 42, 7);
  WritePng(std::string(kGroup) + "/card.png", 30, 42, pattern);
  WritePng(std::string(kGroup) + "/other.png", 8, 8, Pattern(8, 8, 8));
  WritePng(std::string(kGroup) + "/third.png", 6, 6, Pattern(6, 6, 9));
  WriteFile(std::string(kGroup) + "/damaged.png", "not a picture at all, but long enough for a header");
  LogCapture log;
  ResourceLoader loader(*platform_);
  // Names the four files of the folder and one that does not exist.
  loader.PrefetchGroup(kGroup, {"card", "damaged", "missing", "other", "third"});
  // Decoding ahead makes no textures; they appear when a picture is asked for.
  EXPECT_EQ(loader.TextureCount(), 0u);

  const Sprite card = loader.GroupSprite(kGroup, "card");
  ASSERT_TRUE(card.Valid());
  EXPECT_EQ(card.source.w, 30);
  Renderer& renderer = platform_->GetRenderer();
  renderer.Clear({0, 0, 0, 255});
  renderer.DrawTexture(card.texture, &card.source, RectF{0, 0, 30, 42}, 0, {}, {255, 255, 255, 255});
  const auto shot = (folder_ / "shot.png").string();
  ASSERT_TRUE(renderer.SaveScreenshot(shot));
  const Color drawn = PngPicture(shot).At(15, 20);
  // Point 15, 20 of a picture 30 wide is word 20 * 30 + 15 = 615. The picture is drawn at 0, 0, so
  // the screen position is the same.
  const std::uint32_t expected = pattern[20 * 30 + 15];
  EXPECT_TRUE(drawn.r == ((expected >> 16) & 0xff) && drawn.g == ((expected >> 8) & 0xff) &&
              drawn.b == (expected & 0xff))
      << Describe(drawn);

  EXPECT_FALSE(loader.GroupSprite(kGroup, "damaged").Valid());
  EXPECT_TRUE(log.Contains("skipping sprite damaged"));
  EXPECT_FALSE(loader.GroupSprite(kGroup, "missing").Valid());
  loader.LoadGroup(kGroup, {"other"});
  // "card" and "other" have textures now, while "third" has been prefetched but not asked for.
  EXPECT_EQ(loader.TextureCount(), 2u);

  // Lets go of what was decoded for "third" but leaves the two finished textures alone. Asking for
  // "third" afterwards still works and adds the third texture.
  loader.DropPrefetches();
  EXPECT_EQ(loader.TextureCount(), 2u);
  EXPECT_TRUE(loader.GroupSprite(kGroup, "third").Valid());
  EXPECT_EQ(loader.TextureCount(), 3u);
}

}  // namespace
}  // namespace tessaly
