/*
 * Pins down how numbers stored for a table's look turn into picture names: card faces, card backs
 * and backgrounds. The tests call static functions with plain values, so no files or loader are
 * involved and a returned name does not show that its picture exists.
 */
#include "resources/TableDressing.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(TableDressingTest, CardFacesAreNamedBySuitStyleAndNumberInTheirStyleGroup) {
  struct Case {
    int suit;
    int style;
    int number;
    const char* group;
    const char* name;
  };
  // Suits count from 0 as spade, heart, club, diamond. Styles 1 and 2 share one group and 3 to 5
  // the other. The group depends on the style alone, so a bad suit empties the name but keeps the
  // group, while a bad style empties the group but still gives a name.
  const Case cases[] = {
      {1, 1, 12, "GameScreen", "heart1_12"},  // queen of hearts, style 1
      {0, 2, 1, "GameScreen", "spade2_1"},
      {0, 3, 1, "StandardCard", "spade3_1"},
      {3, 3, 13, "StandardCard", "diamond3_13"},
      {2, 4, 10, "StandardCard", "club4_10"},
      {3, 5, 7, "StandardCard", "diamond5_7"},
      {1, 0, 12, "", "heart0_12"},  // style 0 draws no faces
      {1, 6, 12, "", "heart6_12"},  // a style past the table has no group
      {1, -1, 12, "", "heart-1_12"},
      {4, 1, 1, "GameScreen", ""},  // no such suit
      {-1, 1, 1, "GameScreen", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableDressing::CardFaceGroup(c.style), c.group) << c.style;
    EXPECT_EQ(TableDressing::CardFaceName(c.suit, c.style, c.number), c.name);
  }
}

TEST(TableDressingTest, CardBacksAreNumbered) {
  EXPECT_EQ(TableDressing::CardBackName(0), "bg_cardback_0");
  EXPECT_EQ(TableDressing::CardBackName(16), "bg_cardback_16");
}

TEST(TableDressingTest, BackgroundsFollowTheBackgroundNumberAndOrientation) {
  using Source = BackgroundPicture::Source;
  struct Case {
    int index;
    bool landscape;
    Source source;
    const char* path;
    // A picture from the resource folder has location -1 and no sprite name; one from a theme
    // package has an empty path instead.
    int location;
    const char* sprite;
  };
  // From 1000 up, the last three digits pick the picture: 2001 gives world map 1, and 3009 gives
  // theme location 9. Orientation selects the _v or _h suffix, or the vertical or horizontal
  // sprite.
  const Case cases[] = {
      {12, false, Source::Resource, "Textures/GameScreen/background_12_v", -1, ""},
      {0, true, Source::Resource, "Textures/GameScreen/background_0_h", -1, ""},
      {999, false, Source::Resource, "Textures/GameScreen/background_999_v", -1, ""},
      {2001, true, Source::Resource, "Textures/WorldmapBg/Worldmap_1_h", -1, ""},
      {2000, false, Source::Resource, "Textures/WorldmapBg/Worldmap_0_v", -1, ""},
      {1000, true, Source::Resource, "Textures/WorldmapBg/Worldmap_0_h", -1, ""},
      {2002, false, Source::ThemePackage, "", 2, "vertical"},
      {2005, true, Source::ThemePackage, "", 5, "horizontal"},
      {3009, false, Source::ThemePackage, "", 9, "vertical"},
  };
  for (const auto& c : cases) {
    const BackgroundPicture picture = TableDressing::Background(c.index, c.landscape);
    EXPECT_EQ(picture.source, c.source) << c.index;
    EXPECT_EQ(picture.resourcePath, c.path) << c.index;
    EXPECT_EQ(picture.themeLocation, c.location) << c.index;
    EXPECT_EQ(picture.spriteName, c.sprite) << c.index;
  }
}

}  // namespace
}  // namespace tessaly
