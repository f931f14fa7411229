/*
 * Finds pictures, sounds and fonts by name under the resource folder, loads them on first use and
 * caches the result, failures included. For sprite groups, Pictures lists a folder once, Selected
 * picks entries from that list, and Read fills them from a running prefetch or by decoding now.
 * Prefetch tasks only read and decode files; uploads and changes to the caches happen on the
 * calling thread. Textures made for sprites are collected in textures_, which the destructor
 * destroys through the platform, so the platform must outlive the loader.
 */
#include "resources/ResourceLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "resources/ParallelFor.h"
#include "resources/ResourcePath.h"

namespace tessaly {
namespace {

// The error_code overload does not throw, so a path that cannot be examined counts as no file.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The first existing file of name with one of the extensions, or nullopt.
std::optional<std::filesystem::path> FirstExisting(const ResourceLoader& loader, std::string_view name,
                                                   std::initializer_list<std::string_view> extensions) {
  // The order is the preference: with both a .wav and an .ogg present, LoadSound gets the .wav. A
  // name that Resolve refuses ends the search at once.
  for (std::string_view extension : extensions) {
    auto file = loader.Resolve(name, extension);
    if (!file) return std::nullopt;
    if (IsFile(*file)) return file;
  }
  return std::nullopt;
}

// Flips rows of width pixels left to right in place.
void MirrorRows(std::vector<std::uint32_t>& pixels, int width) {
  // With a width of 0, row would not advance and the loop below would not end.
  if (width <= 0) return;
  // With width 3, the pixels 1 2 3 4 5 6 become 3 2 1 6 5 4; a last row shorter than width is left
  // as it is.
  for (auto row = pixels.begin(); pixels.end() - row >= width; row += width) std::reverse(row, row + width);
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
    } else {
      auto prefetched = prefetched_.find(name);
      // get() waits for a prefetch that is still running. It hands the pixels over once, so the
      // entry is erased right after.
      GroupDecoder::Decoded decoded = prefetched != prefetched_.end() ? prefetched->second.get() : GroupDecoder::Read(*file);
      if (prefetched != prefetched_.end()) prefetched_.erase(prefetched);
      sprite = GroupDecoder::Upload(platform_.GetRenderer(), {std::string(name), *file, PixelsPerUnit(name)},
                                    std::move(decoded), textures_);
    }
  }
  // Failures are kept too: the resource folder does not change while the game runs.
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

void ResourceLoader::PrefetchSprite(std::string_view name) {
  if (sprites_.contains(name) || prefetched_.contains(name)) return;
  auto file = Resolve(name, ".png");
  if (!file || !IsFile(*file)) return;  // LoadSprite says why
  // The path is copied into the task, which outlives this call. A future from std::async waits for
  // its task when destroyed, so dropping the entry early can block.
  prefetched_.emplace(std::string(name), std::async(std::launch::async, [file = *file] { return GroupDecoder::Read(file); }));
}

void ResourceLoader::ReleaseSprite(std::string_view name) {
  if (auto prefetched = prefetched_.find(name); prefetched != prefetched_.end()) {
    prefetched->second.wait();
    prefetched_.erase(prefetched);
  }
  auto cached = sprites_.find(name);
  if (cached == sprites_.end()) return;
  if (TextureId texture = cached->second.texture) {
    platform_.GetRenderer().DestroyTexture(texture);
    // Without this the destructor would destroy the texture a second time. Copies of the sprite
    // handed out earlier must no longer be drawn; the next LoadSprite reads the file again.
    std::erase(textures_, texture);
  }
  sprites_.erase(cached);
}

std::vector<PictureFile> ResourceLoader::ListFolder(std::string_view folder) const {
  std::vector<PictureFile> pictures;
  auto directory = Resolve(folder, "");
  std::error_code error;
  if (!directory) return pictures;
  if (!std::filesystem::is_directory(*directory, error)) {
    Log("no sprite folder " + std::string(folder) + " at " + directory->string());
    return pictures;
  }
  for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    pictures.push_back({name, entry.path(), PixelsPerUnit(std::string(folder) + "/" + name)});
  }
  if (error) Log("cannot list sprite folder " + std::string(folder) + ": " + error.message());
  if (pictures.empty()) Log("no pictures in sprite folder " + std::string(folder));
  return pictures;
}

ResourceLoader::PictureList& ResourceLoader::Pictures(std::string_view folder) {
  if (auto listed = groups_.find(folder); listed != groups_.end()) return listed->second;
  // The entry is made before listing, so a folder that is missing or has no pictures is logged
  // once and stays an empty list.
  PictureList& pictures = groups_[std::string(folder)];
  for (PictureFile& file : ListFolder(folder)) {
    // Copied first because the arguments of emplace may be evaluated in either order, and moving
    // file could empty file.name before the key is taken from it.
    std::string name = file.name;
    pictures.emplace(std::move(name), GroupPicture{std::move(file), {}, false, nullptr, 0});
  }
  return pictures;
}

void ResourceLoader::Read(const std::vector<GroupPicture*>& pictures) {
  std::vector<GroupPicture*> unread;
  for (GroupPicture* picture : pictures) {
    // Prefetched pictures are uploaded one at a time here; the others are collected so that a
    // single Decode call can spread them over the cores.
    if (picture->prefetch) {
      TakePrefetched(*picture);
    } else {
      unread.push_back(picture);
    }
  }
  if (unread.empty()) return;
  std::vector<PictureFile> files;
  for (const GroupPicture* picture : unread) files.push_back(picture->file);
  SpriteGroup read = GroupDecoder::Decode(platform_.GetRenderer(), std::move(files), GroupPacking::SeparateTextures, textures_);
  for (GroupPicture* picture : unread) {
    // Set even when the picture is absent from the result, so a damaged one keeps its invalid
    // sprite and is not decoded or logged again.
    picture->read = true;
    if (auto sprite = read.find(picture->file.name); sprite != read.end()) picture->sprite = sprite->second;
  }
}

void ResourceLoader::TakePrefetched(GroupPicture& picture) {
  // The move empties picture.prefetch, so the pixels are taken once, while this local share keeps
  // the batch alive through the upload. Other pictures of the batch still hold theirs.
  const std::shared_ptr<PrefetchBatch> batch = std::move(picture.prefetch);
  // This waits for the whole batch, even when one picture of it is wanted.
  batch->done.wait();
  picture.sprite = GroupDecoder::Upload(platform_.GetRenderer(), picture.file, std::move(batch->decoded[picture.slot]), textures_);
  picture.read = true;
}

void ResourceLoader::PrefetchGroup(std::string_view folder, const std::vector<std::string>& names) {
  std::vector<GroupPicture*> unread = Selected(folder, names);
  std::erase_if(unread, [](const GroupPicture* picture) { return picture->read || picture->prefetch; });
  if (unread.empty()) return;
  auto batch = std::make_shared<PrefetchBatch>();
  for (GroupPicture* picture : unread) {
    picture->prefetch = batch;
    // The slot is the index the path is about to get: the third picture of a batch has slot 2.
    // TakePrefetched finds its pixels in decoded by it.
    picture->slot = batch->files.size();
    batch->files.push_back(picture->file.file);
  }
  // Sized before the task starts, so workers write to separate elements and the vector does not
  // move under them.
  batch->decoded.resize(batch->files.size());
  // The task has a plain pointer and does not keep the batch alive. Dropping the last share
  // destroys done, which waits for the task; PrefetchBatch must therefore declare done after files
  // and decoded, so that it is destroyed before them.
  batch->done = std::async(std::launch::async, [work = batch.get()] {
    ParallelFor::Run(work->files.size(), [work](std::size_t i) { work->decoded[i] = GroupDecoder::Read(work->files[i]); });
  });
}

void ResourceLoader::DropPrefetches() {
  for (auto& [folder, pictures] : groups_) {
    // Whoever lets go of a batch's last share waits for its task. The pictures keep read as false,
    // so a later request decodes them in the usual way.
    for (auto& [name, picture] : pictures) picture.prefetch.reset();
  }
  prefetched_.clear();
}

Sprite ResourceLoader::GroupSprite(std::string_view folder, std::string_view name) {
  PictureList& pictures = Pictures(folder);
  auto picture = pictures.find(name);
  if (picture == pictures.end()) return {};
  // Reads this one picture now if LoadGroup has not done so; an unknown name has already returned
  // an invalid sprite.
  if (!picture->second.read) Read({&picture->second});
  return picture->second.sprite;
}

Sprite ResourceLoader::MirroredGroupSprite(std::string_view folder, std::string_view name) {
  const std::string key = std::string(folder) + "/" + std::string(name);
  if (auto made = mirrored_.find(key); made != mirrored_.end()) return made->second;
  Sprite sprite;
  PictureList& pictures = Pictures(folder);
  if (auto picture = pictures.find(name); picture != pictures.end()) {
    const PictureFile& file = picture->second.file;
    GroupDecoder::Decoded decoded = GroupDecoder::Read(file.file);
    // Taken before decoded is moved away; the pixel source below needs it for later reads.
    const int width = decoded.size.width;
    MirrorRows(decoded.pixels, width);
    Renderer& renderer = platform_.GetRenderer();
    sprite = GroupDecoder::Upload(renderer, file, std::move(decoded), textures_);
    // Read again from its file, it must come back flipped as well.
    if (sprite.Valid()) {
      // Replaces the source that reads the file as it stands. The lambda captures by value because
      // it is called long after this function has returned. If the file cannot be read by then,
      // there are no pixels and nothing to flip.
      renderer.SetPixelSource(sprite.texture, [source = GroupDecoder::SourceOf(file.file), width] {
        std::vector<std::uint32_t> pixels = source();
        MirrorRows(pixels, width);
        return pixels;
      });
    }
  }
  mirrored_.emplace(key, sprite);
  return sprite;
}

std::vector<ResourceLoader::GroupPicture*> ResourceLoader::Selected(std::string_view folder,
                                                                     const std::vector<std::string>& names) {
  PictureList& pictures = Pictures(folder);
  std::vector<GroupPicture*> selected;
  if (names.empty()) {
    for (auto& [name, picture] : pictures) selected.push_back(&picture);
  }
  for (const std::string& name : names) {
    if (auto picture = pictures.find(name); picture != pictures.end()) selected.push_back(&picture->second);
  }
  // Sorting by address only brings duplicates together for unique: the names a, b, a give two
  // pointers. Without it, a picture named twice would be decoded twice. Callers must not expect
  // the order of names.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  return selected;
}

void ResourceLoader::LoadGroup(std::string_view folder, const std::vector<std::string>& names) {
  std::vector<GroupPicture*> unread = Selected(folder, names);
  std::erase_if(unread, [](const GroupPicture* picture) { return picture->read; });
  if (!unread.empty()) Read(unread);
}

void ResourceLoader::ReleaseGroup(std::string_view folder, const std::vector<std::string>& names) {
  // Asking Selected would list the folder from disk just to release nothing.
  if (!groups_.contains(folder)) return;  // nothing of it was read
  for (GroupPicture* picture : Selected(folder, names)) {
    picture->prefetch.reset();
    // Gives up the pixels, not the texture: the sprite stays valid and read stays true, so a later
    // LoadGroup does not decode the picture again.
    platform_.GetRenderer().ReleasePixels(picture->sprite.texture);
  }
}

const SpriteGroup& ResourceLoader::LoadSpriteGroup(std::string_view folder, GroupPacking packing) {
  // Kept apart from the lists behind GroupSprite, so a picture loaded both ways has two textures.
  // The two packings are cached separately as well.
  auto& cache = wholeGroups_[packing == GroupPacking::Atlas ? 0 : 1];
  if (auto cached = cache.find(folder); cached != cache.end()) return cached->second;
  SpriteGroup& group = cache[std::string(folder)];
  std::vector<PictureFile> pictures = ListFolder(folder);
  if (!pictures.empty()) group = GroupDecoder::Decode(platform_.GetRenderer(), std::move(pictures), packing, textures_);
  return group;
}

SoundId ResourceLoader::LoadSound(std::string_view name) {
  if (auto cached = sounds_.find(name); cached != sounds_.end()) return cached->second;
  SoundId sound = 0;
  if (auto file = FirstExisting(*this, name, {".wav", ".ogg"})) {
    sound = platform_.GetAudio().LoadSound(file->string());
  } else if (ResourcePath::IsSafe(name)) {
    // Logged only for an acceptable name with no file; either way the 0 is cached below and the
    // search is not repeated.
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
  // Makes the loading order independent of the directory's. A clip present as both .wav and .ogg
  // is listed twice, but the second LoadSound is answered from the cache with the same sound.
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
  // A font that was not found is kept as 0, so later calls neither search nor log again.
  fonts_.emplace(std::string(name), font);
  return font;
}

}  // namespace tessaly
