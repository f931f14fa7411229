#include "resources/ResourceLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "resources/ResourcePath.h"

namespace tessaly {
namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The first existing file of name with one of the extensions, or nullopt.
std::optional<std::filesystem::path> FirstExisting(const ResourceLoader& loader, std::string_view name,
                                                   std::initializer_list<std::string_view> extensions) {
  for (std::string_view extension : extensions) {
    auto file = loader.Resolve(name, extension);
    if (!file) return std::nullopt;
    if (IsFile(*file)) return file;
  }
  return std::nullopt;
}

}  // namespace

ResourceLoader::ResourceLoader(Platform& platform)
    : platform_(platform), manifest_(ArtManifest::Read(platform.ResourceFolder() / "art_manifest.txt")) {}

ResourceLoader::~ResourceLoader() {
  for (TextureId texture : textures_) platform_.GetRenderer().DestroyTexture(texture);
}

std::optional<std::filesystem::path> ResourceLoader::Resolve(std::string_view name, std::string_view extension) const {
  return ResourcePath::Resolve(platform_.ResourceFolder(), name, extension);
}

Sprite ResourceLoader::LoadSprite(std::string_view name) {
  if (auto cached = sprites_.find(name); cached != sprites_.end()) return cached->second;
  Sprite sprite;
  if (auto file = Resolve(name, ".png")) {
    if (!IsFile(*file)) {
      Log("no picture " + std::string(name) + " at " + file->string());
    } else if (TextureId texture = platform_.GetRenderer().LoadImage(file->string())) {
      textures_.push_back(texture);
      sprite = Sprite::Whole(texture, platform_.GetRenderer().TextureSize(texture));
      sprite.pixelsPerUnit = PixelsPerUnit(name);
    }
  }
  // Failures are kept too: the resource folder does not change while the game runs.
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

void ResourceLoader::ReleaseSprite(std::string_view name) {
  auto cached = sprites_.find(name);
  if (cached == sprites_.end()) return;
  if (TextureId texture = cached->second.texture) {
    platform_.GetRenderer().DestroyTexture(texture);
    std::erase(textures_, texture);
  }
  sprites_.erase(cached);
}

TextureId ResourceLoader::MakeTexture(SizeI size, const std::uint32_t* pixels) {
  TextureId texture = platform_.GetRenderer().CreateTexture(size.width, size.height, pixels);
  if (texture) textures_.push_back(texture);
  return texture;
}

TextureId ResourceLoader::MakeTexture(SizeI size, std::vector<std::uint32_t>&& pixels) {
  TextureId texture = platform_.GetRenderer().CreateTextureFromPixels(size.width, size.height, std::move(pixels));
  if (texture) textures_.push_back(texture);
  return texture;
}

SoundId ResourceLoader::LoadSound(std::string_view name) {
  if (auto cached = sounds_.find(name); cached != sounds_.end()) return cached->second;
  SoundId sound = 0;
  if (auto file = FirstExisting(*this, name, {".wav", ".ogg"})) {
    sound = platform_.GetAudio().LoadSound(file->string());
  } else if (ResourcePath::IsSafe(name)) {
    Log("no sound " + std::string(name));
  }
  sounds_.emplace(std::string(name), sound);
  return sound;
}

std::map<std::string, SoundId> ResourceLoader::LoadSoundFolder(std::string_view folder) {
  std::map<std::string, SoundId> clips;
  auto directory = Resolve(folder, "");
  std::error_code error;
  if (!directory || !std::filesystem::is_directory(*directory, error)) {
    if (directory) Log("no sound folder " + std::string(folder));
    return clips;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file(error) && (extension == ".wav" || extension == ".ogg")) {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (SoundId sound = LoadSound(std::string(folder) + "/" + name)) clips[name] = sound;
  }
  return clips;
}

FontId ResourceLoader::LoadFont(std::string_view name) {
  if (auto cached = fonts_.find(name); cached != fonts_.end()) return cached->second;
  FontId font = 0;
  if (auto file = FirstExisting(*this, name, {".ttf", ".ttc", ".otf"})) {
    font = platform_.GetRenderer().LoadFont(file->string());
  } else if (ResourcePath::IsSafe(name)) {
    Log("no font " + std::string(name));
  }
  fonts_.emplace(std::string(name), font);
  return font;
}

}  // namespace tessaly
