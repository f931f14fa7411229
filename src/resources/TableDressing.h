#pragma once
// Names of the pictures that dress the table: card faces and backs by style number and the
// background for a background number and orientation. The table applies them; this only
// says which picture, so every rule is in one place and testable without a table.

#include <array>
#include <string>
#include <string_view>

#include "scene/Sprite.h"

namespace tessaly {

// Where a background picture comes from.
struct BackgroundPicture {
  enum class Source { Resource, ThemePackage };
  Source source = Source::Resource;
  std::string resourcePath;  // Resource: the picture's resource path
  int themeLocation = -1;    // ThemePackage: the theme location whose package holds it
  std::string spriteName;    // ThemePackage: "horizontal" or "vertical"
};

class TableDressing {
 public:
  // Sprite group of each face style, by face style number; style 0 has no faces.
  static constexpr std::array<std::string_view, 6> CardDir = {"", "GameScreen", "GameScreen",
                                                              "StandardCard", "StandardCard", "StandardCard"};
  // Background numbers from here on name a theme location (number mod 1000).
  static constexpr int kThemeBackgroundBase = 1000;
  // Theme locations below this ship with the game.
  static constexpr int kLocalWorldmapCount = 2;
  // The styles the game has: face styles 0 (no face pictures) to 5, backs 0 to 16, built-in
  // backgrounds 0 to 6, and theme backgrounds 1000 to 2999 (a theme's location mod 1000).
  static constexpr int kBackStyleCount = 17;
  static constexpr int kClassicBackgroundCount = 7;
  static bool KnownFaceStyle(int faceCardIndex);
  static bool KnownBackStyle(int backCardIndex);
  static bool KnownBackground(int cardBackgroundIndex);

  // The face group of a style: "" for style 0 or a number outside the table.
  static std::string_view CardFaceGroup(int faceCardIndex);
  // "heart1_12" for the queen of hearts in style 1; suit 0 spade, 1 heart, 2 club,
  // 3 diamond. "" for a suit outside those.
  static std::string CardFaceName(int suit, int faceCardIndex, int number);
  // "bg_cardback_7" for back style 7 (always in the "GameScreen" group).
  static std::string CardBackName(int backCardIndex);
  // The picture for a background number in portrait or landscape.
  static BackgroundPicture Background(int cardBackgroundIndex, bool landscape);

  // The face and back sprites themselves, through ResourcesHelper (invalid when missing).
  static Sprite CardFaceSprite(int suit, int faceCardIndex, int number);
  static Sprite CardBackSprite(int backCardIndex);
};

}  // namespace tessaly
