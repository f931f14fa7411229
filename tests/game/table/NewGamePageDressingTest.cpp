// The table's dressing: which background, faces and backs the settings record's numbers give,
// by orientation, and the wait for a downloaded theme.

#include "game/table/NewGamePage.h"

#include <gtest/gtest.h>

#include <set>

#include "TableHarness.h"
#include "game/table/PokerCard.h"
#include "game/table/ResourcesHelperArtwork.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

using test::TableHarness;

// The source rectangle counts as well as the texture, because different pictures can be cut from
// one texture.
bool Same(const Sprite& a, const Sprite& b) {
  return a.texture == b.texture && a.source.x == b.source.x && a.source.y == b.source.y &&
         a.source.w == b.source.w && a.source.h == b.source.h;
}

// Loads through the shared loader, so that the expected sprite can carry the same texture as the
// one on the table.
Sprite Resource(const std::string& path) { return ResourcesHelper::Loader()->LoadSprite(path); }

// The settings record is a single shared instance, so it is reset before and after each test;
// otherwise a style number chosen in one test would dress the table of the next. Most tests change
// the record first and then build a table or call a refresh method, which is when the new number
// takes effect.
class NewGamePageDressingTest : public ::testing::Test {
 protected:
  void SetUp() override { APPGlobalSetting::ResetInstance(); }
  void TearDown() override { APPGlobalSetting::ResetInstance(); }
  static APPGlobalSetting& Settings() { return APPGlobalSetting::Instance(); }
};

TEST_F(NewGamePageDressingTest, BackgroundNumberAndOrientationPickThePicture) {
  struct Case {
    // Below 1000 the number names a game screen background. From 1000 and from 2000 the rest names
    // a world map picture: 2001 - 2000 = 1 gives Worldmap_1. The suffix is v for a portrait screen
    // and h for a landscape one.
    int index;
    SizeI screen;
    const char* path;
  } cases[] = {
      {0, {450, 800}, "Textures/GameScreen/background_0_v"},
      {3, {800, 450}, "Textures/GameScreen/background_3_h"},
      {1000, {450, 800}, "Textures/WorldmapBg/Worldmap_0_v"},
      {2001, {800, 450}, "Textures/WorldmapBg/Worldmap_1_h"},
      {12, {450, 800}, "Textures/GameScreen/background_0_v"},  // no background 12: the default
  };
  for (const Case& c : cases) {
    Settings().CardBackgroundIndex = c.index;
    TableHarness table(c.screen);
    const Sprite& shown = table.Page().BackgroundSprite();
    // Without this check two sprites that both failed to load could compare equal and the case
    // would pass.
    ASSERT_TRUE(Resource(c.path).Valid()) << c.path;
    EXPECT_TRUE(Same(shown, Resource(c.path))) << c.index;
  }
}

TEST_F(NewGamePageDressingTest, TurningTheScreenSwapsThePortraitAndLandscapePicture) {
  Settings().CardBackgroundIndex = 2;
  TableHarness table;
  EXPECT_TRUE(
      Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_2_v")));
  table.Platform().Resize(800, 450);
  table.Frames(2);
  EXPECT_TRUE(
      Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_2_h")));
}

TEST_F(NewGamePageDressingTest, ABackgroundNoLongerShownIsReleasedAndReloadsWhenShownAgain) {
  Settings().CardBackgroundIndex = 0;
  TableHarness table;
  const size_t textures = ResourcesHelper::Loader()->TextureCount();
  // Shows eight other backgrounds and ends on the first one again, so the texture count can be
  // compared directly; a picture kept after its turn would leave the count higher.
  for (int index : {1, 2, 3, 4, 5, 6, 1000, 1001, 0}) {
    Settings().CardBackgroundIndex = index;
    table.Page().RefreshBackground();
  }
  // Compared before the call to Resource below, which goes through the same loader and could
  // change the count itself.
  EXPECT_EQ(ResourcesHelper::Loader()->TextureCount(), textures);
  EXPECT_TRUE(table.Page().BackgroundSprite().Valid());
  EXPECT_TRUE(
      Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_0_v")));
}

// Stands in for the theme download. The services hold a reference to it, so a test can make the
// theme ready or set its picture after the table is built, and must declare it before the table so
// that it outlives it.
struct ThemeStub {
  bool ready = false;
  int asked = 0;
  TablePicture picture;
};

// Only location 5 ever becomes ready, which is background 2005 with 2000 taken off. The picture is
// given under the name "vertical" alone, so these tests stay on a portrait screen.
TableHarness ThemedTable(ThemeStub& theme) {
  return TableHarness({450, 800}, [&theme](NewGamePage::Services& services) {
    services.ThemeResourceReady = [&theme](int location) {
      ++theme.asked;
      return theme.ready && location == 5;
    };
    services.LoadThemePicture = [&theme](int location, const std::string& name) {
      return location == 5 && name == "vertical" ? theme.picture : TablePicture{};
    };
  });
}

TEST_F(NewGamePageDressingTest, ADownloadingThemeKeepsThePictureUntilItsPackageIsReady) {
  ThemeStub theme;
  Settings().CardBackgroundIndex = 4;
  TableHarness table = ThemedTable(theme);
  theme.picture = {Resource("Textures/WorldmapBg/Worldmap_1_v"), {720, 1280}};
  // A copy, because BackgroundSprite returns a reference that would follow the change being
  // tested.
  Sprite before = table.Page().BackgroundSprite();
  Settings().CardBackgroundIndex = 2005;
  table.Page().RefreshBackground();
  // Several frames pass with the package not ready, so the page has asked repeatedly and must
  // still show the old picture.
  table.Frames(5);
  EXPECT_TRUE(table.Page().WaitingForBackground());
  EXPECT_TRUE(Same(table.Page().BackgroundSprite(), before));
  theme.ready = true;
  table.Frames(2);
  EXPECT_FALSE(table.Page().WaitingForBackground());
  EXPECT_TRUE(Same(table.Page().BackgroundSprite(), theme.picture.sprite));
}

TEST_F(NewGamePageDressingTest, ChoosingAnotherBackgroundEndsTheWait) {
  ThemeStub theme;
  TableHarness table = ThemedTable(theme);
  theme.picture = {Resource("Textures/WorldmapBg/Worldmap_1_v"), {720, 1280}};
  Settings().CardBackgroundIndex = 2005;
  table.Page().RefreshBackground();
  // Background 5 is chosen while theme 5 downloads: the theme must not replace it later.
  Settings().CardBackgroundIndex = 5;
  // This second refresh is what ends the wait. Background 5 and theme location 5 share a number on
  // purpose of the check: the two must not be taken for each other.
  table.Page().RefreshBackground();
  EXPECT_FALSE(table.Page().WaitingForBackground());
  theme.ready = true;
  table.Frames(3);
  EXPECT_TRUE(
      Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_5_v")));
}

TEST_F(NewGamePageDressingTest, TheWaitEndsWithThePage) {
  ThemeStub theme;
  TableHarness table = ThemedTable(theme);
  Settings().CardBackgroundIndex = 2005;
  table.Page().RefreshBackground();
  table.Frames(2);
  // The page must have asked at least once, or the unchanged count at the end would prove nothing.
  ASSERT_GT(theme.asked, 0);
  table.Page().GetNode().Destroy();
  // Lets the destruction take effect before the count is noted; from then on ten more frames must
  // not add a single question.
  table.Frames(2);
  int asked = theme.asked;
  table.Frames(10);
  EXPECT_EQ(theme.asked, asked);
}

TEST_F(NewGamePageDressingTest, FaceAndBackStylesRedrawEveryCard) {
  TableHarness table;
  table.Page().StartNewRandomGame(4);
  // Gives the opening deal time to finish before the cards are examined.
  table.Seconds(2.5f);
  struct Case {
    int face;
    // Style 2 is drawn from the GameScreen group, styles 3 and 5 from StandardCard, so the group
    // has to change along with the number.
    const char* group;  // nullptr: style 0 draws no faces
  } cases[] = {{3, "StandardCard"}, {2, "GameScreen"}, {5, "StandardCard"}, {0, nullptr}};
  // Indexed by the CardSuit value, so the order must match that enum.
  const char* suits[] = {"spade", "heart", "club", "diamond"};
  for (const Case& c : cases) {
    Settings().FaceCardIndex = c.face;
    table.Page().RefreshCardFace();
    for (int id = 0; id < 104; ++id) {
      const CardData& data = table.Page().Table().Card(id);
      const Sprite& face = table.Page().CardView(id)->FaceSprite();
      if (!c.group) {
        EXPECT_FALSE(face.Valid()) << id;
        continue;
      }
      // Suit, style and card number make the name: the queen of hearts in style 3 is "heart3_12".
      std::string name = std::string(suits[static_cast<int>(data.CardSuit)]) +
                         std::to_string(c.face) + "_" + std::to_string(data.CardNumber);
      Sprite expected = ResourcesHelper::GetSprite(c.group, name);
      ASSERT_TRUE(expected.Valid()) << name;
      EXPECT_TRUE(Same(face, expected)) << name;
    }
  }
  Settings().BackCardIndex = 7;
  table.Page().RefreshCardBack();
  Sprite back = ResourcesHelper::GetGameScreenSprite("bg_cardback_7");
  for (int id = 0; id < 104; ++id) {
    EXPECT_TRUE(Same(table.Page().CardView(id)->BackSprite(), back)) << id;
  }
}

// The resource artwork, noting which sprites the table reads together and which it frees.
struct NotingArtwork : ResourcesHelperArtwork {
  using Names = std::set<std::string>;
  // Each entry is one call: the group and the names passed with it. Sets make the comparison
  // independent of the order in which the cards ask for their sprites.
  std::vector<std::pair<std::string, Names>> loaded, released;
  void LoadSprites(std::string_view group, const std::vector<std::string>& names) override {
    loaded.emplace_back(group, Names(names.begin(), names.end()));
    // Passes the call on, so the table still gets real sprites while the calls are noted.
    ResourcesHelperArtwork::LoadSprites(group, names);
  }
  void ReleaseSprites(std::string_view group, const std::vector<std::string>& names) override {
    // Calls with no names free nothing and are left out, so the size of this list counts real
    // releases.
    if (!names.empty()) released.emplace_back(group, Names(names.begin(), names.end()));
    ResourcesHelperArtwork::ReleaseSprites(group, names);
  }
};

TEST_F(NewGamePageDressingTest, AStyleChangeFreesThePicturesOfTheStyleItReplaces) {
  // The test keeps its own share of the artwork, so it can read the notes while the table uses the
  // same object.
  auto artwork = std::make_shared<NotingArtwork>();
  TableHarness table({450, 800}, [&](NewGamePage::Services& services) { services.artwork = artwork; });
  table.Page().StartNewRandomGame(4);
  table.Seconds(2.5f);
  // The faces of the whole deal are read together, once.
  ASSERT_EQ(artwork->loaded.size(), 1u);
  const NotingArtwork::Names styleOne = artwork->loaded[0].second;
  EXPECT_EQ(artwork->loaded[0].first, "GameScreen");
  // The deal has 104 cards but each face appears twice, so 52 different names are read.
  EXPECT_EQ(styleOne.size(), 52u);
  EXPECT_TRUE(styleOne.contains("diamond1_13"));

  Settings().FaceCardIndex = 3;
  table.Page().RefreshCardFace();
  ASSERT_EQ(artwork->released.size(), 1u);
  // The whole set read for the old style is released in a single call, with nothing left behind.
  EXPECT_EQ(artwork->released[0], (std::pair<std::string, NotingArtwork::Names>{"GameScreen", styleOne}));
  Settings().BackCardIndex = 5;
  table.Page().RefreshCardBack();
  ASSERT_EQ(artwork->released.size(), 2u);
  // Changing the back frees one sprite only; the faces of style 3 are still in use and must not
  // appear here.
  EXPECT_EQ(artwork->released[1], (std::pair<std::string, NotingArtwork::Names>{"GameScreen", {"bg_cardback_0"}}));

  // Going back frees style 3; the cards show style 1's sprites, which stayed valid.
  Settings().FaceCardIndex = 1;
  table.Page().RefreshCardFace();
  // The third release is style 3's faces, after style 1's faces and the old back.
  EXPECT_EQ(artwork->released.size(), 3u);
  EXPECT_EQ(artwork->released[2].first, "StandardCard");
  const CardData& card = table.Page().Table().Card(0);
  const std::string suits[] = {"spade", "heart", "club", "diamond"};
  EXPECT_TRUE(Same(table.Page().CardView(0)->FaceSprite(),
                   ResourcesHelper::GetSprite("GameScreen", suits[static_cast<int>(card.CardSuit)] + "1_" +
                                                                std::to_string(card.CardNumber))));
}

TEST_F(NewGamePageDressingTest, StyleNumbersNoStyleHasReadAsTheDefaults) {
  // A stored record with numbers no style has: the table draws, and stores, the defaults.
  Settings().FaceCardIndex = 99;
  Settings().BackCardIndex = 99999;
  Settings().CardBackgroundIndex = 7;
  TableHarness table;
  table.Page().StartNewRandomGame(1);
  table.Seconds(2.5f);
  // The numbers reported are those in force, not those stored above: 99 gives face 1, 99999 gives
  // back 0 and 7 gives background 0.
  EXPECT_EQ(table.Dump()["style"], (nlohmann::json{{"face", 1}, {"back", 0}, {"background", 0}}));
  const CardData& card = table.Page().Table().Card(0);
  EXPECT_TRUE(
      Same(table.Page().CardView(0)->FaceSprite(),
           ResourcesHelper::GetSprite("GameScreen", "spade1_" + std::to_string(card.CardNumber))));
  EXPECT_TRUE(Same(table.Page().CardView(0)->BackSprite(),
                   ResourcesHelper::GetGameScreenSprite("bg_cardback_0")));
  EXPECT_TRUE(
      Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_0_v")));

  // The driver's numbers the same way; a downloaded theme's number is kept.
  const std::pair<const char*, int> lines[] = {
      {"style face 6", 1},
      {"style back 17", 0},
      {"style background 999", 0},
      {"style background 3000", 0},
      {"style background 2005", 2005},
      {"style face 4", 4},
  };
  // Accepted numbers are mixed with refused ones, so a table that simply answered with the
  // defaults would fail on 2005 and on face 4.
  for (const auto& [line, expected] : lines) {
    table.Command(line);
    // Takes the word after "style ", which is six characters long: in "style back 17" the next
    // space is at 10, so four characters give "back", the key in the dump.
    const std::string field = std::string(line).substr(6, std::string(line).find(' ', 6) - 6);
    EXPECT_EQ(table.Dump()["style"][field], expected) << line;
  }
}

TEST_F(NewGamePageDressingTest, WithoutAThemeServiceAThemeBackgroundFallsBackAtOnce) {
  // A stored theme background on a table that cannot get themes: no wait, the default picture.
  Settings().CardBackgroundIndex = 2005;
  TableHarness table;
  table.Frames(3);
  EXPECT_FALSE(table.Page().WaitingForBackground());
  EXPECT_TRUE(Same(table.Page().BackgroundSprite(), Resource("Textures/GameScreen/background_0_v")));
  // Only the picture falls back; the stored number stays as it was.
  EXPECT_EQ(Settings().CardBackgroundIndex, 2005) << "the player's choice is kept for a table with themes";
}

TEST_F(NewGamePageDressingTest, EveryPictureTheTableAsksForIsBuilt) {
  std::vector<std::string> missing;
  // Collects log lines that report a missing picture. The sink refers to the local list above, so
  // the previous sink must be put back before this test returns. A line is stored once for each
  // sign it contains, which does no harm since the list only has to be empty.
  LogSink previous = SetLogSink([&missing](std::string_view line) {
    for (std::string_view sign : {"no sprite", "no picture", "no table background", "not available",
                                  "Get Sprite is error", "error"}) {
      if (line.find(sign) != std::string_view::npos) missing.emplace_back(line);
    }
  });
  // Both orientations are needed, because backgrounds have a separate picture for each.
  for (SizeI screen : {SizeI{450, 800}, SizeI{800, 450}}) {
    TableHarness table(screen);
    table.Page().StartNewRandomGame(4);
    table.Seconds(2.5f);
    table.Command("tap hint");
    table.Seconds(1.5f);
    // Starts at 1 because style 0 draws no faces and so has no pictures to look for.
    for (int face = 1; face <= 5; ++face) table.Command("style face " + std::to_string(face));
    for (int back = 0; back <= 16; ++back) table.Command("style back " + std::to_string(back));
    for (int bg : {0, 1, 2, 3, 4, 5, 6, 1000, 1001, 2000, 2001}) {
      table.Command("style background " + std::to_string(bg));
    }
  }
  SetLogSink(previous);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace
}  // namespace tessaly
