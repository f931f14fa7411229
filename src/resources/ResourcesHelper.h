#pragma once
// The game's picture groups and sound clips by name. A group's pictures load one by one on
// first use (or together with LoadGroup) and stay until the group is released; the sounds
// load together on first use and stay for the run. The application binds it to its
// ResourceLoader at start-up; the table registers the card template here so anything can
// make a card.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
  // Sound name → clip, filled from "Sounds" on first use.
  static std::map<std::string, SoundId, std::less<>> AudioClipDic;
  // Builds a card under parent; set by the table at start-up.
  static std::function<Node*(Node& parent)> NewPokerCard;
  // The plain fallback font for text no game font covers; set by Bind.
  static FontId ArialFont;

  // Binds the loader every lookup goes through (nullptr at shutdown); empties the clip cache.
  static void Bind(ResourceLoader* loader);
  static ResourceLoader* Loader() { return loader_; }

  // The named sprite of a group, read on first use, or an invalid sprite (logged) when either
  // name is empty, the group is unknown or the group has no such picture.
  static Sprite GetSprite(std::string_view dirName, std::string_view spriteName);
  // The same sprite flipped left to right (made once), for a picture that must face the other way.
  static Sprite GetMirroredSprite(std::string_view dirName, std::string_view spriteName);
  // Reads a group's pictures (every one, or the named ones) together on every core now: for a
  // panel about to show many of them. Pictures not loaded this way load on first GetSprite.
  static void LoadGroup(std::string_view dirName, const std::vector<std::string>& spriteNames = {});
  // Frees the pixels of a group's pictures (every one, or the named ones), for a panel that
  // closes. Sprites handed out stay valid: a picture drawn again is read again first, so a
  // picture another screen still shows costs one read, never a blank.
  static void ReleaseGroup(std::string_view dirName, const std::vector<std::string>& spriteNames = {});
  // A sprite of the "GameScreen" group.
  static Sprite GetGameScreenSprite(std::string_view spriteName);
  // The clip of that name from "Sounds"; 0 (logged) for an unknown name.
  static SoundId GetAudioClip(std::string_view audioName);

 private:
  static ResourceLoader* loader_;
  static bool soundsLoaded_;
};

}  // namespace tessaly
