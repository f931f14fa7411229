#pragma once
// The table's pictures read from the built resource folder: sprite groups by their folders,
// full-screen pictures by resource path, each PNG loaded on first use and kept for the run.
// Sizes in canvas units come from the folder's art manifest.

#include <filesystem>
#include <map>
#include <string>

#include "game/table/CardArtwork.h"

namespace tessaly {

class Renderer;

class ResourceFolderArtwork : public CardArtwork {
 public:
  // Group name to the resource folder of its sprites.
  static const std::map<std::string, std::string, std::less<>>& AllTexture();

  ResourceFolderArtwork(Renderer& renderer, std::filesystem::path folder);
  ~ResourceFolderArtwork() override;
  ResourceFolderArtwork(const ResourceFolderArtwork&) = delete;
  ResourceFolderArtwork& operator=(const ResourceFolderArtwork&) = delete;

  // Whether the folder holds the built artwork (its manifest could be read).
  bool Available() const { return !sizes_.empty(); }

  TablePicture GetSprite(std::string_view group, std::string_view name) override;
  TablePicture GetPicture(std::string_view path) override;

 private:
  TablePicture Load(const std::string& resourceName);
  void ReadManifest();

  Renderer& renderer_;
  std::filesystem::path folder_;
  std::map<std::string, Vec2, std::less<>> sizes_;  // resource name → design size
  std::map<std::string, TablePicture, std::less<>> loaded_;
};

}  // namespace tessaly
