#pragma once
// Loads the game's built resources by name ("Textures/GameScreen/background_3_v",
// "Sounds/putcard", "Fonts/MuseoSans_700") from the platform's resource folder. Sprites come
// out sized in canvas units. The pictures of a sprite group (the PNGs of a folder) load one by
// one as they are asked for, or together on every core, and a group can let go of its pixels:
// its sprites stay valid, and a released picture is read again when it is next drawn.

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "resources/ArtManifest.h"
#include "resources/GroupDecoder.h"
#include "scene/Sprite.h"

namespace tessaly {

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
  // Starts reading a picture LoadSprite is soon asked for on a thread of its own (a
  // full-screen picture takes tens of milliseconds), so this thread goes on meanwhile.
  void PrefetchSprite(std::string_view name);
  // Destroys the texture of a picture LoadSprite gave (full-screen pictures are large); the
  // next LoadSprite of the name reads it again. Sprites still holding it draw nothing.
  void ReleaseSprite(std::string_view name);

  // The picture `name` of a sprite group folder, read on first ask (that picture alone) and
  // the same sprite ever after. Invalid when the folder has no such picture, or (logged) when
  // the folder is missing or the picture damaged.
  Sprite GroupSprite(std::string_view folder, std::string_view name);
  // The same picture flipped left to right, made from its file on first ask and the same
  // sprite ever after; invalid (logged) as GroupSprite would be. Releasing the group leaves it.
  Sprite MirroredGroupSprite(std::string_view folder, std::string_view name);
  // Reads the pictures of a group not read yet (every one, or the named ones) together on
  // every core, for a screen about to show many of them.
  void LoadGroup(std::string_view folder, const std::vector<std::string>& names = {});
  // Starts reading the named pictures of a group (every one for no names) together on other
  // threads, for a screen about to be built that asks for them one by one: GroupSprite and
  // LoadGroup then take each from there, just as they would have read it themselves.
  void PrefetchGroup(std::string_view folder, const std::vector<std::string>& names);
  // Lets go of the prefetched pictures nobody has asked for, of groups and full-screen ones
  // (read on first ask again).
  void DropPrefetches();
  // Frees the pixels of a group's pictures (every one, or the named ones). Their sprites stay
  // valid: one that is drawn again is first read again from its file.
  void ReleaseGroup(std::string_view folder, const std::vector<std::string>& names = {});
  // Every PNG of a folder at once, by file name, on textures of their own or atlas pages;
  // damaged pictures are logged and left out. Kept: asking again costs nothing.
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
  // Pictures decoding on other threads (PrefetchGroup), slot by slot.
  struct PrefetchBatch {
    std::vector<std::filesystem::path> files;
    std::vector<GroupDecoder::Decoded> decoded;
    std::future<void> done;  // last: its end waits for the work before the slots go
  };
  // A picture of a group folder: its file, and its sprite once it was read.
  struct GroupPicture {
    PictureFile file;
    Sprite sprite;
    bool read = false;  // tried; a damaged picture stays invalid
    std::shared_ptr<PrefetchBatch> prefetch;  // while its pixels are being decoded ahead
    std::size_t slot = 0;                     // its place in the batch
  };
  using PictureList = std::map<std::string, GroupPicture, std::less<>>;

  // The group's pictures, listed from its folder on first use (a missing folder is logged).
  PictureList& Pictures(std::string_view folder);
  std::vector<PictureFile> ListFolder(std::string_view folder) const;
  // The named pictures of a group that it has (every one for no names), each once.
  std::vector<GroupPicture*> Selected(std::string_view folder, const std::vector<std::string>& names);
  // Reads the given pictures together (prefetched ones from their batch) and stores their sprites.
  void Read(const std::vector<GroupPicture*>& pictures);
  void TakePrefetched(GroupPicture& picture);

  Platform& platform_;
  ArtManifest manifest_;
  std::vector<TextureId> textures_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Sprite, std::less<>> mirrored_;  // by "folder/name"
  std::map<std::string, std::future<GroupDecoder::Decoded>, std::less<>> prefetched_;
  std::map<std::string, PictureList, std::less<>> groups_;
  std::map<std::string, SpriteGroup, std::less<>> wholeGroups_[2];
  std::map<std::string, SoundId, std::less<>> sounds_;
  std::map<std::string, FontId, std::less<>> fonts_;
};

}  // namespace tessaly
