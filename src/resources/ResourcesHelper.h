#pragma once
// The game's picture groups and sound clips by name, each loaded on first use and kept for
// the run. The application binds it to its ResourceLoader at start-up; the table registers
// the card template here so anything can make a card.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Renderer.h"
#include "resources/ResourceLoader.h"
#include "scene/Sprite.h"

namespace tessaly {

class Node;

class ResourcesHelper {
 public:
  // Group name → resource folder of the group's pictures.
  static std::map<std::string, std::string, std::less<>> AllTexture;
  // Group name → its sprites, filled on first use of a group.
  static std::map<std::string, SpriteGroup, std::less<>> Textures;
  // Sound name → clip, filled from "Sounds" on first use.
  static std::map<std::string, SoundId, std::less<>> AudioClipDic;
  // Builds a card under parent; set by the table at start-up.
  static std::function<Node*(Node& parent)> NewPokerCard;
  // The plain fallback font for text no game font covers; set by Bind.
  static FontId ArialFont;

  // Binds the loader every lookup goes through (nullptr at shutdown); empties the caches.
  static void Bind(ResourceLoader* loader);
  static ResourceLoader* Loader() { return loader_; }

  // The named sprite of a group, or an invalid sprite (logged) when either name is empty,
  // the group is unknown or the group has no such picture.
  static Sprite GetSprite(std::string_view dirName, std::string_view spriteName);
  // A sprite of the "GameScreen" group.
  static Sprite GetGameScreenSprite(std::string_view spriteName);
  // The clip of that name from "Sounds"; 0 (logged) for an unknown name.
  static SoundId GetAudioClip(std::string_view audioName);

 private:
  static ResourceLoader* loader_;
  static bool soundsLoaded_;
};

}  // namespace tessaly
