/*
 * Reads PNG pictures from resource files or from a package, turns each into a renderer texture and
 * keeps the texture's id in a list so that it can be destroyed later. The two sources differ only
 * in how they open a reader; both end in Decode, which makes the pixels, the texture and the
 * sprite. A failure at any stage gives back an empty sprite and leaves the list as it was.
 */
#include "panels/PanelPictures.h"

#include <algorithm>

#include "platform/Log.h"
#include "records/ResourcePackage.h"
#include "resources/PngReader.h"
#include "resources/ResourcesHelper.h"

namespace tessaly {

// The renderer is looked up once. When no loader is bound at this moment it stays null, and this
// object returns empty sprites for the rest of its life.
PanelPictures::PanelPictures()
    : renderer_(ResourcesHelper::Loader() ? &ResourcesHelper::Loader()->GetPlatform().GetRenderer()
                                          : nullptr) {}

Sprite PanelPictures::FromResource(const std::string& name, float pixelsPerUnit) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!renderer_ || !loader) return {};
  auto file = loader->Resolve(name, ".png");
  PngReader reader;
  // Logged as it stands when no file was resolved; otherwise Open has the same string to put its
  // own reason in.
  std::string error = "refused name";
  if (!file || !reader.Open(*file, error)) {
    Log("panel picture " + name + " does not read: " + error);
    return {};
  }
  return Decode(reader, name, pixelsPerUnit);
}

Sprite PanelPictures::FromPackage(const ResourcePackage* package, const std::string& name,
                                  float pixelsPerUnit) {
  if (!renderer_ || !package) return {};
  auto bytes = package->LoadPicture(name);
  PngReader reader;
  std::string error = "not in the package";
  if (!bytes || !reader.OpenBytes(std::move(*bytes), name, error)) {
    Log("package picture " + name + " does not read: " + error);
    return {};
  }
  return Decode(reader, name, pixelsPerUnit);
}

Sprite PanelPictures::Decode(PngReader& reader, const std::string& name, float pixelsPerUnit) {
  const SizeI size = reader.Size();
  // Each side is widened before multiplying: 50000 x 50000 is 2,500,000,000 pixels, more than a
  // 32-bit int holds.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) *
                                    static_cast<std::size_t>(size.height));
  std::string error;
  if (!reader.Decode(pixels.data(), size.width, error)) {
    Log("picture " + name + " does not decode: " + error);
    return {};
  }
  const TextureId texture = renderer_->CreateTextureFromPixels(size.width, size.height, std::move(pixels));
  if (!texture) return {};
  textures_.push_back(texture);
  Sprite sprite = Sprite::Whole(texture, size);
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

void PanelPictures::Release(const Sprite& sprite) {
  // An empty sprite, a texture made elsewhere or a second release finds no entry and does nothing.
  // An entry exists only if the renderer made it, so renderer_ needs no null check here.
  auto it = std::find(textures_.begin(), textures_.end(), sprite.texture);
  if (it == textures_.end()) return;
  renderer_->DestroyTexture(*it);
  textures_.erase(it);
}

void PanelPictures::ReleaseAll() {
  if (renderer_) {
    for (TextureId texture : textures_) renderer_->DestroyTexture(texture);
  }
  textures_.clear();
}

}  // namespace tessaly
