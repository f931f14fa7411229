#pragma once
// Loads the game's built resources by name ("Textures/GameScreen/background_3_v",
// "Sounds/putcard", "Fonts/MuseoSans_700") from the platform's resource folder, and keeps
// what it loaded for the rest of the run. Sprites come out sized in canvas units; a sprite
// group (every PNG of a folder) decodes on several threads and can share one atlas texture.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "resources/ArtManifest.h"
#include "scene/Sprite.h"

namespace tessaly {

// Sprite name (file name without ".png") to sprite.
using SpriteGroup = std::map<std::string, Sprite, std::less<>>;

enum class GroupPacking {
  Atlas,             // the group's pictures share a few atlas pages
  SeparateTextures,  // one texture per picture
};

class ResourceLoader {
 public:
  // Reads the art manifest of the platform's resource folder. The platform must outlive
  // the loader, which destroys its textures when it goes.
  explicit ResourceLoader(Platform& platform);
  ~ResourceLoader();
  ResourceLoader(const ResourceLoader&) = delete;
  ResourceLoader& operator=(const ResourceLoader&) = delete;

  // The file of a resource name with the extension, or nullopt (logged) for unsafe names.
  std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view extension) const;

  // One picture, sized in canvas units; an invalid sprite (logged) when it cannot be read.
  Sprite LoadSprite(std::string_view name);
  // Destroys the texture of a picture LoadSprite gave (full-screen pictures are large); the
  // next LoadSprite of the name reads it again. Sprites still holding it draw nothing.
  void ReleaseSprite(std::string_view name);
  // Every PNG of a folder, by file name; damaged pictures are logged and left out. The
  // first load of a folder is kept, so asking again costs nothing.
  const SpriteGroup& LoadSpriteGroup(std::string_view folder, GroupPacking packing = GroupPacking::SeparateTextures);

  // A sound by resource name ("Sounds/putcard"); 0 (logged) when missing.
  SoundId LoadSound(std::string_view name);
  // Every sound of a folder (".wav" or ".ogg"), by file name.
  std::map<std::string, SoundId> LoadSoundFolder(std::string_view folder);

  // A font by resource name ("Fonts/MuseoSans_700", file .ttf, .ttc or .otf); 0 when missing.
  FontId LoadFont(std::string_view name);

  // Texture pixels per canvas unit of a picture, from the art manifest.
  float PixelsPerUnit(std::string_view name) const { return manifest_.PixelsPerUnit(name); }
  // Textures made so far (atlas pages count once).
  std::size_t TextureCount() const { return textures_.size(); }
  Platform& GetPlatform() { return platform_; }

 private:
  struct Picture;
  void ReadPictures(std::vector<Picture>& pictures);
  void PackAtlas(std::vector<Picture>& pictures, SpriteGroup& group);
  void MakeSeparateTextures(std::vector<Picture>& pictures, SpriteGroup& group);
  TextureId MakeTexture(SizeI size, const std::uint32_t* pixels);
  TextureId MakeTexture(SizeI size, std::vector<std::uint32_t>&& pixels);

  Platform& platform_;
  ArtManifest manifest_;
  std::vector<TextureId> textures_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, SpriteGroup, std::less<>> groups_[2];
  std::map<std::string, SoundId, std::less<>> sounds_;
  std::map<std::string, FontId, std::less<>> fonts_;
};

}  // namespace tessaly
