#pragma once
// Decodes a set of pictures on every core onto textures of the renderer: one texture each, or
// packed on a few shared atlas pages. A picture with a texture of its own gets its file as the
// texture's pixel source, so the renderer keeps no copy of its pixels and can free them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "scene/Sprite.h"

namespace tessaly {

// Sprite name (file name without ".png") to sprite.
using SpriteGroup = std::map<std::string, Sprite, std::less<>>;

enum class GroupPacking {
  Atlas,             // the group's pictures share a few atlas pages
  SeparateTextures,  // one texture per picture
};

struct PictureFile {
  std::string name;  // sprite name: the file name without ".png"
  std::filesystem::path file;
  float pixelsPerUnit = 1;
};

class GroupDecoder {
 public:
  // The sprites of the pictures, by name. Damaged pictures are logged ("skipping sprite NAME:
  // reason") and left out; the rest still load. Every texture made is added to textures.
  static SpriteGroup Decode(Renderer& renderer, std::vector<PictureFile> pictures, GroupPacking packing,
                            std::vector<TextureId>& textures);
  // Reads a picture's file again for the renderer; logs and gives nothing when it cannot.
  static Renderer::PixelSource SourceOf(std::filesystem::path file);

  // A picture decoded off the game thread (Read never logs), for Upload on the game thread.
  struct Decoded {
    std::vector<std::uint32_t> pixels;
    SizeI size;
    std::string error;  // why there are no pixels
  };
  static Decoded Read(const std::filesystem::path& file);
  // The sprite of a decoded picture on a texture of its own (added to textures); invalid, and
  // logged as Decode does, when it could not be read.
  static Sprite Upload(Renderer& renderer, const PictureFile& picture, Decoded decoded, std::vector<TextureId>& textures);
};

}  // namespace tessaly
