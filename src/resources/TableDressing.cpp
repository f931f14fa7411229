/*
 * Turns style and background numbers into picture names, and fetches the card sprites for them
 * through ResourcesHelper. Back names and background paths are put together without a range check;
 * the Known tests tell a caller beforehand whether a number is one the game has.
 */
#include "resources/TableDressing.h"

#include "resources/ResourcesHelper.h"

namespace tessaly {

bool TableDressing::KnownFaceStyle(int faceCardIndex) {
  return faceCardIndex >= 0 && faceCardIndex < static_cast<int>(CardDir.size());
}

bool TableDressing::KnownBackStyle(int backCardIndex) {
  return backCardIndex >= 0 && backCardIndex < kBackStyleCount;
}

// The two ranges leave a gap between them: 6 and 1000 are known, 7 and 999 are not.
bool TableDressing::KnownBackground(int cardBackgroundIndex) {
  if (cardBackgroundIndex >= 0 && cardBackgroundIndex < kClassicBackgroundCount) return true;
  return cardBackgroundIndex >= kThemeBackgroundBase && cardBackgroundIndex < 3 * kThemeBackgroundBase;
}

std::string_view TableDressing::CardFaceGroup(int faceCardIndex) {
  if (faceCardIndex < 0 || faceCardIndex >= static_cast<int>(CardDir.size())) return "";
  return CardDir[static_cast<size_t>(faceCardIndex)];
}

std::string TableDressing::CardFaceName(int suit, int faceCardIndex, int number) {
  static constexpr std::array<std::string_view, 4> kSuits = {"spade", "heart", "club", "diamond"};
  if (suit < 0 || suit >= static_cast<int>(kSuits.size())) return "";
  return std::string(kSuits[static_cast<size_t>(suit)]) + std::to_string(faceCardIndex) + "_" + std::to_string(number);
}

std::string TableDressing::CardBackName(int backCardIndex) { return "bg_cardback_" + std::to_string(backCardIndex); }

BackgroundPicture TableDressing::Background(int cardBackgroundIndex, bool landscape) {
  const char* side = landscape ? "_h" : "_v";
  if (cardBackgroundIndex < kThemeBackgroundBase) {
    return {BackgroundPicture::Source::Resource,
            "Textures/GameScreen/background_" + std::to_string(cardBackgroundIndex) + side, -1, ""};
  }
  // The remainder folds both thousands onto the same locations: 1001 and 2001 both give 1, a
  // picture in the resources, while 1005 gives 5, which is named by location and sprite instead of
  // a path.
  const int location = cardBackgroundIndex % kThemeBackgroundBase;
  if (location < kLocalWorldmapCount) {
    return {BackgroundPicture::Source::Resource,
            "Textures/WorldmapBg/Worldmap_" + std::to_string(location) + side, -1, ""};
  }
  return {BackgroundPicture::Source::ThemePackage, "", location, landscape ? "horizontal" : "vertical"};
}

Sprite TableDressing::CardFaceSprite(int suit, int faceCardIndex, int number) {
  // Styles 1 and 2 share a group and differ only in the name, "heart1_12" against "heart2_12".
  // Style 0 gives an empty group and a bad suit an empty name, and GetSprite answers either with
  // an invalid sprite.
  return ResourcesHelper::GetSprite(CardFaceGroup(faceCardIndex), CardFaceName(suit, faceCardIndex, number));
}

Sprite TableDressing::CardBackSprite(int backCardIndex) {
  return ResourcesHelper::GetGameScreenSprite(CardBackName(backCardIndex));
}

}  // namespace tessaly
