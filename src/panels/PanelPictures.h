#pragma once
// Pictures a panel loads for itself while it shows (theme thumbnails, full-screen previews)
// and lets go of when it closes: each is decoded into a texture of its own, so releasing it
// never takes a picture away from the table, which may show the same file.

#include <memory>
#include <string>
#include <vector>

#include "scene/Sprite.h"

namespace tessaly {

class Renderer;
class ResourcePackage;

class PanelPictures {
 public:
  // Textures come from the renderer of the bound resources (none: every picture is invalid).
  PanelPictures();
  explicit PanelPictures(Renderer* renderer) : renderer_(renderer) {}
  ~PanelPictures() { ReleaseAll(); }
  PanelPictures(const PanelPictures&) = delete;
  PanelPictures& operator=(const PanelPictures&) = delete;

  // A picture of the game's resources by name ("Textures/WorldmapBg/Worldmap_0_v"); invalid
  // (logged) when it cannot be read.
  Sprite FromResource(const std::string& name, float pixelsPerUnit);
  // A picture of a package ("themeindex3", "vertical"); invalid (logged) when missing.
  Sprite FromPackage(const ResourcePackage* package, const std::string& name, float pixelsPerUnit);
  // Destroys one picture this holder made, or all of them.
  void Release(const Sprite& sprite);
  void ReleaseAll();
  std::size_t Count() const { return textures_.size(); }

 private:
  Sprite Decode(class PngReader& reader, const std::string& name, float pixelsPerUnit);

  Renderer* renderer_ = nullptr;
  std::vector<TextureId> textures_;
};

}  // namespace tessaly
