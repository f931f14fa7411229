#pragma once
// The names of the pictures that dress the table, from the player's three style numbers:
// the face group and face name of a card, the back name, and where the background of a
// background number lives in portrait or landscape. Only names; the page loads them.

#include <array>
#include <string>
#include <string_view>

#include "game/engine/CardSuit.h"

namespace tessaly {

// Where a table background comes from.
struct BackgroundSource {
  enum class Kind { Resource, ThemePackage };
  Kind kind = Kind::Resource;
  std::string resourcePath;  // Resource: "Textures/GameScreen/background_3_v"
  int themeLocation = -1;    // ThemePackage: the theme location whose package holds it
  std::string spriteName;    // ThemePackage: "horizontal" or "vertical"
};

class TablePictureNames {
 public:
  // Sprite group of each face style; style 0 has none and so draws no faces.
  static constexpr std::array<std::string_view, 6> CardDir = {
      "", "GameScreen", "GameScreen", "StandardCard", "StandardCard", "StandardCard"};
  // Background numbers from here on name a theme location (the number mod 1000).
  static constexpr int ThemeBackgroundBase = 1000;
  // Theme locations below this ship with the game.
  static constexpr int BuiltInThemeCount = 2;

  // The group of a face style: "" for style 0 and for numbers outside the table.
  static std::string_view FaceGroup(int faceCardIndex);
  // "heart1_12" for the queen of hearts in style 1.
  static std::string FaceName(CardSuit suit, int faceCardIndex, int number);
  // "bg_cardback_7"; backs are all in the "GameScreen" group.
  static std::string BackName(int backCardIndex);
  // The picture of a background number in portrait or landscape.
  static BackgroundSource Background(int cardBackgroundIndex, bool landscape);
};

}  // namespace tessaly
