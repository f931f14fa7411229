/*
 * Turns sprite names into textures from a folder on disk, with a manifest as the list of what may
 * be loaded. The constructor reads the manifest into sizes_; after that both lookups build a
 * resource name and end in Load, which checks the cache, then the manifest, and only then asks the
 * renderer for the PNG. Textures belong to this object until its destructor, so the renderer must
 * outlive it.
 */
#include "game/table/ResourceFolderArtwork.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/Renderer.h"

namespace tessaly {

const std::map<std::string, std::string, std::less<>>& ResourceFolderArtwork::AllTexture() {
  static const std::map<std::string, std::string, std::less<>> folders = {
      {"GameScreen", "Textures/GameScreen/GamePage_Solitaire"},
      {"NewGamePage", "Textures/GameScreen/NewGamePage"},
      {"QuitScreen", "Textures/QuitScreen"},
      {"StandardCard", "Textures/GameScreen/StandCard1"},
      {"Setting", "Textures/Setting"},
      {"DailyChallenge", "Textures/DailyChallenge/DailyChallenge"},
      {"WinGame", "Textures/WinGame/WinGame"},
  };
  return folders;
}

ResourceFolderArtwork::ResourceFolderArtwork(Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
  ReadManifest();
}

ResourceFolderArtwork::~ResourceFolderArtwork() {
  for (auto& [name, picture] : loaded_) {
    // Cached misses hold no texture, so there is nothing to destroy for them.
    if (picture.Valid()) renderer_.DestroyTexture(picture.sprite.texture);
  }
}

void ResourceFolderArtwork::ReadManifest() {
  std::ifstream in(folder_ / "art_manifest.txt");
  if (!in) {
    Log("table artwork: no art manifest in " + folder_.string());
    // With sizes_ empty, Available() is false and Load finds no picture.
    return;
  }
  // Lines: name, pixel width and height, design width and height.
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    int pw = 0, ph = 0;
    float w = 0, h = 0;
    // The pixel size is read only to reach the design size: "a/b 200 300 100 150" stores 100 ×
    // 150. Lines with missing numbers or a size of zero or less are skipped, and a repeated name
    // keeps its last size.
    if (words >> name >> pw >> ph >> w >> h && w > 0 && h > 0) sizes_[name] = Vec2{w, h};
  }
}

TablePicture ResourceFolderArtwork::GetSprite(std::string_view group, std::string_view name) {
  if (group.empty() || name.empty()) {
    Log("Get Sprite is error: " + std::string(group) + "/" + std::string(name));
    return {};
  }
  auto folder = AllTexture().find(group);
  if (folder == AllTexture().end()) {
    Log("Load " + std::string(group) + "/" + std::string(name) + " error");
    return {};
  }
  // "card_shadow" in group "StandardCard" becomes "Textures/GameScreen/StandCard1/card_shadow",
  // the form the manifest names must have.
  return Load(folder->second + "/" + std::string(name));
}

TablePicture ResourceFolderArtwork::GetPicture(std::string_view path) {
  if (path.empty()) return {};
  return Load(std::string(path));
}

TablePicture ResourceFolderArtwork::Load(const std::string& resourceName) {
  if (auto cached = loaded_.find(resourceName); cached != loaded_.end()) return cached->second;
  TablePicture picture;
  // Only names the manifest lists are files of ours; anything else is not looked for on disk.
  auto size = sizes_.find(resourceName);
  if (size == sizes_.end()) {
    Log("table artwork: no picture " + resourceName);
  } else if (TextureId texture = renderer_.LoadImage((folder_ / (resourceName + ".png")).string())) {
    picture.sprite = Sprite::Whole(texture, renderer_.TextureSize(texture));
    picture.size = size->second;
  }
  // Misses are kept too: the resource folder does not change while the game runs.
  loaded_.emplace(resourceName, picture);
  return picture;
}

}  // namespace tessaly
