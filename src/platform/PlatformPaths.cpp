/*
 * Works out where the game writes its own files and where it reads its resources. Variables are
 * read through the EnvLookup handed in, so a caller can supply its own set. Choosing the data
 * folder and creating it are separate steps, while the resource search starts from the running
 * binary and probes the disk.
 */
#include "platform/PlatformPaths.h"

#include "platform/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace tessaly {
namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "tessaly";

// The home folder from $HOME, else from the password database (services often run without
// HOME), else the current folder so the game still has somewhere to write.
fs::path HomeFolder(const EnvLookup& env) {
  // An empty HOME counts as unset, since joining onto it would give a path relative to the current
  // folder.
  if (auto home = env("HOME"); home && !home->empty()) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry still gives 0, so found is tested as well. Its strings lie in buffer,
  // and the returned path copies them in time.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  return fs::current_path();
}
}  // namespace

EnvLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    return std::nullopt;
  };
}

fs::path ChooseDataFolder(const std::optional<fs::path>& override, const EnvLookup& env) {
  if (override && !override->empty()) return *override;
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / kAppFolder;
  }
  return HomeFolder(env) / ".local" / "share" / kAppFolder;
}

bool EnsureFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && fs::is_directory(folder, error)) return true;
  Log("cannot create data folder " + folder.string() + ": " +
      (error ? error.message() : std::string("not a folder")));
  return false;
}

fs::path InstalledDataFolderFor(const fs::path& binaryFolder) {
  // The ".." is folded as text, without looking at the disk: /usr/bin with ../share/tessaly gives
  // /usr/share/tessaly.
  return (binaryFolder / TESSALY_INSTALLED_DATA_FROM_BIN).lexically_normal();
}

fs::path ResourceFolderFor(const fs::path& binaryFolder) {
  std::error_code error;
  const fs::path buildTree = binaryFolder.parent_path() / "resources";
  if (fs::is_directory(buildTree, error)) return buildTree;
  const fs::path installed = InstalledDataFolderFor(binaryFolder);
  if (fs::is_directory(installed, error)) return installed;
  Log("resource folder not found: neither " + buildTree.string() + " nor " + installed.string());
  return buildTree;
}

fs::path FindResourceFolder(const std::optional<fs::path>& override) {
  if (!override || override->empty()) {
    std::error_code error;
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, a bin folder under the current one is assumed, which makes the
    // first place tried ./resources.
    return ResourceFolderFor(error ? fs::current_path() / "bin" : binary.parent_path());
  }
  std::error_code error;
  // A missing override is logged but still returned; the build-tree and installed folders are not
  // tried in its place.
  if (!fs::is_directory(*override, error)) Log("resource folder not found: " + override->string());
  return *override;
}

}  // namespace tessaly
