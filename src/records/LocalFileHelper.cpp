/*
 * Reads and writes the configuration text and the package files below one data folder, which has
 * to be set before anything else is called. Names given by callers pass through FileIn before they
 * become paths, while theme paths are built from a number. Saving hands the bytes to
 * SafeFileWriter; loading checks kind and size first and then opens the package. Theme packages
 * are also shared through a cache, so loading, unloading and clearing themes all work on the same
 * table.
 */
#include "records/LocalFileHelper.h"

#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/OrderedTable.h"
#include "records/SafeFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tessaly {
namespace {

// Being local to the function, the path is built on first use and does not depend on the order in
// which other statics start.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// Maps a theme location to its opened package. An entry may hold a null pointer, which records a
// failed load.
OrderedTable<std::int32_t, std::shared_ptr<ResourcePackage>>& ThemeCache() {
  static OrderedTable<std::int32_t, std::shared_ptr<ResourcePackage>> cache;
  return cache;
}

// Analytics hook for failed package saves; nothing is collected.
void ReportAnalytics(const std::string& /*event*/, const std::string& /*detail*/) {}

// Nothing the game writes into its data folder comes near these sizes: a larger file is
// damage, and reading it whole would stall the game.
constexpr std::uintmax_t kMostConfigBytes = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kMostPackageBytes = std::uintmax_t{256} << 20;

// Whether path is a file of at most `most` bytes to read; anything else there is logged and
// left for the next save or download to replace. A missing file is simply not there.
bool FitToRead(const std::filesystem::path& path, std::uintmax_t most) {
  // The error code form keeps a failed lookup from throwing; a status that cannot be found out
  // counts as missing and is not logged.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return false;
  if (!std::filesystem::is_regular_file(status)) {
    Log("cannot read " + path.string() + ": it is not a file");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // When the size cannot be read, file_size returns the largest possible number, so the error is
  // tested first. The file then passes, and opening it decides.
  if (!ec && size > most) {
    Log("cannot read " + path.string() + ": " + std::to_string(size) + " bytes is too large to be ours");
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

}  // namespace

void LocalFileHelper::SetDataFolder(const std::filesystem::path& folder) { Folder() = folder; }

const std::filesystem::path& LocalFileHelper::DataFolder() {
  if (Folder().empty()) Log("LocalFileHelper: no data folder is set, using the working folder");
  return Folder();
}

std::optional<std::filesystem::path> LocalFileHelper::FileIn(const std::filesystem::path& folder,
                                                             const std::string& name) {
  const std::filesystem::path relative(name);
  // An empty name would stand for the folder itself, and joining a rooted name would drop the
  // folder altogether.
  bool refused = name.empty() || relative.has_root_path();
  // Whole path parts are compared, so "a..b" is accepted while "a/../b" is refused. Plain
  // subfolders are allowed.
  for (const auto& part : relative) refused = refused || part == "..";
  if (refused) {
    Log("LocalFileHelper: refusing file name '" + name.substr(0, 64) +
        "': it must be a name inside the data folder");
    return std::nullopt;
  }
  return folder / relative;
}

bool LocalFileHelper::SaveConfig(const std::string& fileName, const std::string& info) {
  const auto path = FileIn(DataFolder(), fileName);
  if (!path) return false;
  std::string error;
  // The added line feed comes back from LoadConfig too: saving "a" loads as "a\n", so a caller
  // that compares the two must allow for it.
  if (!SafeFileWriter::Write(*path, info + "\n", &error)) {
    Log("SaveConfig " + fileName + " found error " + error);
    return false;
  }
  return true;
}

std::optional<std::string> LocalFileHelper::LoadConfig(const std::string& fileName) {
  const auto path = FileIn(DataFolder(), fileName);
  if (!path) return std::nullopt;
  if (!FitToRead(*path, kMostConfigBytes)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log("cannot read " + path->string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // The extra parentheses around the first iterator keep this line from being read as a function
  // declaration.
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log("cannot read " + path->string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // Lines end at "\n", "\r\n" or "\r"; each comes back followed by one line feed.
  std::string text;
  std::size_t start = 0;
  while (start < raw.size()) {
    const std::size_t end = raw.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      text.append(raw, start, std::string::npos);
      text += '\n';
      break;
    }
    text.append(raw, start, end - start);
    text += '\n';
    // A "\r\n" pair is skipped as one break, or it would add an empty line. "a\r\nb\rc" becomes
    // "a\nb\nc\n", and an empty file gives an empty text.
    start = end + ((raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n') ? 2 : 1);
  }
  return text;
}

bool LocalFileHelper::SaveGlobalAssetBundle(const std::string& filename,
                                            const std::vector<std::uint8_t>& data) {
  const auto path = GlobalFilePath(filename);
  return path && SaveAssetBundle(*path, data);
}

bool LocalFileHelper::SaveThemeAssetBundle(std::int32_t location,
                                           const std::vector<std::uint8_t>& data) {
  return SaveAssetBundle(ThemeFilePath(location), data);
}

bool LocalFileHelper::SaveAssetBundle(const std::filesystem::path& path,
                                      const std::vector<std::uint8_t>& data) {
  // The first save may come before the folder exists, so it is created here; a folder already
  // there is no error. If creation fails, its message is reported and nothing is written.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string error = ec ? ec.message() : std::string();
  if (!ec && SafeFileWriter::Write(
                 path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                 &error)) {
    return true;
  }
  ReportAnalytics("SaveAssetBundleError", path.filename().string() + "," + error);
  Log("SaveAssetBundleError " + path.filename().string() + "," + error);
  return false;
}

std::shared_ptr<ResourcePackage> LocalFileHelper::LoadGlobalAssetBundle(
    const std::string& filename) {
  const auto path = GlobalFilePath(filename);
  return path ? OpenPackageFile(*path) : nullptr;
}

std::shared_ptr<ResourcePackage> LocalFileHelper::LoadThemeAssetBundle(std::int32_t location) {
  auto& cache = ThemeCache();
  // A cached miss is no package: the file is looked for again, so a later download is found.
  if (const auto* cached = cache.Find(location); cached && *cached) return *cached;
  auto package = OpenPackageFile(ThemeFilePath(location));
  // A failed load is stored as a null pointer, and the test above then sends the next call back to
  // the file.
  cache.Set(location, package);
  return package;
}

void LocalFileHelper::UnLoadThemeAssetBundle(const std::shared_ptr<ResourcePackage>& ab) {
  if (!ab) return;
  auto& cache = ThemeCache();
  // A package is matched to its location by pointer. One that is not in the cache leaves location
  // empty and is still unloaded below. The key is copied out because removing an entry inside the
  // loop would break the iteration.
  std::optional<std::int32_t> location;
  for (const auto& [key, package] : cache) {
    if (package == ab) {
      location = key;
      break;
    }
  }
  // The theme of the current background stays both loaded and cached, so this call changes nothing
  // for it.
  const auto& setting = APPGlobalSetting::Instance();
  if (location && setting.HasThemeBackground() && *location == setting.ThemeBackgroundLocation())
    return;
  // The entry has to go together with the unload, since LoadThemeAssetBundle hands out whatever
  // non-null package it finds in the cache.
  ab->Unload();
  if (location) cache.Remove(*location);
}

bool LocalFileHelper::ExistThemeFile(std::int32_t location) {
  std::error_code ec;
  // With the error code form a failed lookup gives false instead of an exception.
  return std::filesystem::is_regular_file(ThemeFilePath(location), ec);
}

std::optional<std::filesystem::path> LocalFileHelper::GlobalFilePath(const std::string& filename) {
  return FileIn(DataFolder() / "global", filename);
}

std::filesystem::path LocalFileHelper::ThemeFilePath(std::int32_t location) {
  return DataFolder() / "theme" / ("theme" + std::to_string(location));
}

void LocalFileHelper::ClearThemeCache() { ThemeCache().Clear(); }

// A missing file is logged here because FitToRead passes over it silently. The size check must
// come before the fallback, which reads the whole file into memory.
std::shared_ptr<ResourcePackage> LocalFileHelper::OpenPackageFile(
    const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Log("don't exist: " + path.string());
    return nullptr;
  }
  if (!FitToRead(path, kMostPackageBytes)) return nullptr;
  std::string error;
  auto package = ResourcePackage::OpenFromFile(path.string(), &error);
  if (!package) {
    // Second attempt: when the package cannot be opened by path, its bytes are read and opened
    // from memory. Only if that fails as well is the error logged and null returned.
    if (auto bytes = ReadAllBytes(path))
      package = ResourcePackage::OpenFromBytes(std::move(*bytes), &error);
    if (!package) Log("ab is null (" + error + ")");
  }
  return package;
}

}  // namespace tessaly
