/*
 * Joins style numbers to fixed prefixes and keeps no state; whether a picture of that name exists
 * is not checked here. A background comes back as either a resource path or a theme location with
 * a sprite name, and the caller must look at its kind to know which fields are filled.
 */
#include "game/table/TablePictureNames.h"

#include <cctype>

namespace tessaly {

std::string_view TablePictureNames::FaceGroup(int faceCardIndex) {
  if (faceCardIndex < 0 || faceCardIndex >= static_cast<int>(CardDir.size())) return "";
  return CardDir[static_cast<std::size_t>(faceCardIndex)];
}

std::string TablePictureNames::FaceName(CardSuit suit, int faceCardIndex, int number) {
  std::string name = CardSuitName(suit);
  // std::tolower is undefined for negative values, hence the step through unsigned char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + std::to_string(faceCardIndex) + "_" + std::to_string(number);
}

std::string TablePictureNames::BackName(int backCardIndex) {
  return "bg_cardback_" + std::to_string(backCardIndex);
}

BackgroundSource TablePictureNames::Background(int cardBackgroundIndex, bool landscape) {
  const char* side = landscape ? "_h" : "_v";
  BackgroundSource source;
  if (cardBackgroundIndex < ThemeBackgroundBase) {
    source.resourcePath = "Textures/GameScreen/background_" + std::to_string(cardBackgroundIndex) + side;
    return source;
  }
  // 1001 gives location 1 and stays a resource path; 1002 gives 2, which is no longer below
  // BuiltInThemeCount, and goes to a theme package.
  int location = cardBackgroundIndex % ThemeBackgroundBase;
  if (location < BuiltInThemeCount) {
    source.resourcePath = "Textures/WorldmapBg/Worldmap_" + std::to_string(location) + side;
    return source;
  }
  source.kind = BackgroundSource::Kind::ThemePackage;
  source.themeLocation = location;
  source.spriteName = landscape ? "horizontal" : "vertical";
  return source;
}

}  // namespace tessaly
