/*
 * Packs theme pictures into zip packages and writes the configuration that names them.
 * WriteThemeShelf finds the locations, writes a package for each, then the thumbnails, and the
 * configuration last, because MakeServerConfig reads the finished packages back and hashes them
 * into version numbers. The first step that fails ends the run with its reason in error, leaving
 * the packages already written in place.
 */
#include "content/ThemeShelf.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace tessaly::content {
namespace fs = std::filesystem;

namespace {

constexpr int kTaskDailyGame = 4;
// Daily wins asked for each downloadable location, after the built-in 2 and 5.
constexpr int kFirstTarget = 8;
// The wins asked for follow the position in the sorted list, not the location number: the first
// three locations ask for 8, 12 and 16.
constexpr int kTargetStep = 4;
constexpr int kNoAdGameTime = 5;
// A fixed time for every entry keeps the packages' bytes the same from build to build.
constexpr time_t kEntryTime = 1700000000;

// A file that cannot be opened reads as empty. VersionOf then returns 18652613, the folded start
// value, and reports no error, so the packages must exist before it is called.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::int32_t VersionOf(const fs::path& file) {
  // FNV-1a over the bytes, folded to a positive 31-bit number.
  std::uint32_t hash = 2166136261u;
  // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to a negative
  // number and flip the upper bits of the hash.
  for (char c : ReadBytes(file)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Masking the top bit keeps the number positive as an int32, and a hash of 0 becomes 1.
  return static_cast<std::int32_t>(std::max<std::uint32_t>(1, hash & 0x7fffffffu));
}

// A zip of the given pictures (file path, entry name), stored without compression: PNGs do
// not shrink, and the game reads them straight out.
bool WriteZip(const fs::path& out, const std::vector<std::pair<fs::path, std::string>>& entries,
              std::string& error) {
  // The result is not looked at here. If the folder could not be made, zip_open fails and reports
  // it.
  std::error_code made;
  fs::create_directories(out.parent_path(), made);
  fs::path part = out;
  part += ".part";
  int code = 0;
  zip_t* archive = zip_open(part.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    error = "cannot create " + part.string();
    return false;
  }
  for (const auto& [file, name] : entries) {
    // Start 0 and length -1 take the whole file. libzip reads the picture's data in zip_close, so
    // the file must stay in place until then.
    zip_source_t* source = zip_source_file(archive, file.string().c_str(), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it is still ours
      // to free.
      if (source) zip_source_free(source);
      error = "cannot add " + file.string() + ": " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open. The message is taken from it first, then
    // zip_discard frees it.
    error = "cannot write " + part.string() + ": " + zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  // The rename replaces an older package in one step, so a reader sees either the old one or the
  // new one whole.
  fs::rename(part, out, made);
  if (made) error = "cannot rename " + part.string();
  return !made;
}

bool WriteText(const fs::path& out, const std::string& text, std::string& error) {
  std::error_code made;
  fs::create_directories(out.parent_path(), made);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  // Flushing before the test brings out errors, such as a full disk, that buffered text would
  // still hide.
  if (!file.flush()) error = "cannot write " + out.string();
  return static_cast<bool>(file);
}

fs::path ThemePackage(const fs::path& root, int location) {
  return root / "Android" / "Theme" / ("themeitem" + std::to_string(location));
}

fs::path ThumbnailPackage(const fs::path& root) { return root / "Android" / "themethumbnail"; }

}  // namespace

std::vector<int> ThemeLocations(const fs::path& art) {
  std::vector<int> locations;
  std::error_code error;
  // With the error code given, a missing folder yields an empty list instead of an exception,
  // which WriteThemeShelf turns into its message.
  for (const auto& entry : fs::directory_iterator(art / "ServerThemes", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("theme") || name.size() <= 5 || name == "themethumbnail") continue;
    const std::string digits = name.substr(5);
    // Accepts names such as "theme12" and refuses "themes2". At most four digits keeps stoi well
    // within the range of int.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 4) continue;
    const int location = std::stoi(digits);
    // Locations 0 and 1 are the built-in themes, and a folder without both pictures is passed
    // over.
    if (location >= 2 && fs::exists(entry.path() / "vertical.png") &&
        fs::exists(entry.path() / "horizontal.png"))
      locations.push_back(location);
  }
  // Directory order is unspecified. Sorting keeps each location's task index and target the same
  // from run to run.
  std::sort(locations.begin(), locations.end());
  return locations;
}

ServerConfigData MakeServerConfig(const std::vector<int>& locations, const fs::path& root) {
  ServerConfigData config;
  config.NoAdGameTime = kNoAdGameTime;
  config.ResourceVersion = VersionOf(ThumbnailPackage(root));
  ServerTasks tasks;
  // The two themes that ship with the game keep their built-in tasks.
  tasks.TaskItem.push_back({0, 0, kTaskDailyGame, 2, 1});
  tasks.TaskItem.push_back({1, 1, kTaskDailyGame, 5, 1});
  int target = kFirstTarget;
  for (int location : locations) {
    // Two tasks are already in the list, so locations 2, 3 and 5 get the indices 2, 3 and 4.
    const auto index = static_cast<std::int32_t>(tasks.TaskItem.size());
    tasks.TaskItem.push_back(
        {location, index, kTaskDailyGame, target, VersionOf(ThemePackage(root, location))});
    target += kTargetStep;
  }
  config.ServerTasks = std::move(tasks);
  return config;
}

bool WriteThemeShelf(const fs::path& art, const fs::path& root, std::string& error) {
  const std::vector<int> locations = ThemeLocations(art);
  if (locations.empty()) {
    error = "no theme pictures in " + (art / "ServerThemes").string() + " (build the game first)";
    return false;
  }
  std::vector<std::pair<fs::path, std::string>> thumbnails;
  for (int location : locations) {
    const fs::path folder = art / "ServerThemes" / ("theme" + std::to_string(location));
    if (!WriteZip(ThemePackage(root, location),
                  {{folder / "vertical.png", "vertical.png"},
                   {folder / "horizontal.png", "horizontal.png"}},
                  error))
      return false;
    const std::string name = "themeindex" + std::to_string(location) + ".png";
    const fs::path thumbnail = art / "ServerThemes" / "themethumbnail" / name;
    // A location without a thumbnail still gets its package and its task; the picture is just left
    // out.
    if (fs::exists(thumbnail)) thumbnails.emplace_back(thumbnail, name);
  }
  if (!WriteZip(ThumbnailPackage(root), thumbnails, error)) return false;
  return WriteText(root / "Android" / "config", MakeServerConfig(locations, root).Write(), error);
}

}  // namespace tessaly::content
