#pragma once
// The table's pictures from the game's resource layer: sprites of the sprite groups through
// ResourcesHelper, full-screen pictures through its loader. Usable once the application has
// bound ResourcesHelper to a loader.

#include "game/table/CardArtwork.h"

namespace tessaly {

class ResourcesHelperArtwork : public CardArtwork {
 public:
  // Whether ResourcesHelper is bound and its folder holds the table's pictures.
  static bool Available();

  TablePicture GetSprite(std::string_view group, std::string_view name) override;
  TablePicture GetMirroredSprite(std::string_view group, std::string_view name) override;
  TablePicture GetPicture(std::string_view path) override;
  void PrefetchPicture(std::string_view path) override;
  void ReleasePicture(std::string_view path) override;
  void LoadSprites(std::string_view group, const std::vector<std::string>& names) override;
  void ReleaseSprites(std::string_view group, const std::vector<std::string>& names) override;
};

}  // namespace tessaly
