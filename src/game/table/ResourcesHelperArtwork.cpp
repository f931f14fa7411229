/*
 * Forwards the table's picture requests to ResourcesHelper and its loader, wrapping each sprite
 * with its size. It keeps no state or cache of its own; the loader is fetched anew on each call
 * that needs it, and without one a picture request gives an empty result while prefetch and
 * release do nothing.
 */
#include "game/table/ResourcesHelperArtwork.h"

#include "resources/ResourcesHelper.h"

namespace tessaly {

namespace {
// The design size is the sprite's own native size, with no manifest involved.
TablePicture Picture(const Sprite& sprite) { return {sprite, sprite.NativeSize()}; }
}  // namespace

bool ResourcesHelperArtwork::Available() {
  // The loader is tested first, so no sprite is requested before one is bound; card_shadow stands
  // for the whole set.
  return ResourcesHelper::Loader() && ResourcesHelper::GetGameScreenSprite("card_shadow").Valid();
}

TablePicture ResourcesHelperArtwork::GetSprite(std::string_view group, std::string_view name) {
  return Picture(ResourcesHelper::GetSprite(group, name));
}

TablePicture ResourcesHelperArtwork::GetMirroredSprite(std::string_view group, std::string_view name) {
  return Picture(ResourcesHelper::GetMirroredSprite(group, name));
}

TablePicture ResourcesHelperArtwork::GetPicture(std::string_view path) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!loader || path.empty()) return {};
  return Picture(loader->LoadSprite(path));
}

void ResourcesHelperArtwork::PrefetchPicture(std::string_view path) {
  if (ResourceLoader* loader = ResourcesHelper::Loader(); loader && !path.empty()) loader->PrefetchSprite(path);
}

void ResourcesHelperArtwork::ReleasePicture(std::string_view path) {
  if (ResourceLoader* loader = ResourcesHelper::Loader()) loader->ReleaseSprite(path);
}

void ResourcesHelperArtwork::LoadSprites(std::string_view group, const std::vector<std::string>& names) {
  if (!names.empty()) ResourcesHelper::LoadGroup(group, names);
}

void ResourcesHelperArtwork::ReleaseSprites(std::string_view group, const std::vector<std::string>& names) {
  if (!names.empty()) ResourcesHelper::ReleaseGroup(group, names);
}

}  // namespace tessaly
