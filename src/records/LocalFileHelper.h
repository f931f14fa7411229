#pragma once
// Files the game keeps in its private data folder: the cached server configuration text and
// the downloaded packages (folder "global" for shared ones, folder "theme" for "theme<N>").
// Opened theme packages are cached per location for the whole run. A caller's file name must
// stay inside its folder: an empty or absolute name, or one with a ".." part, is refused.

#include "records/ResourcePackage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class LocalFileHelper {
 public:
  // The data folder all files live under; set once at start-up by the platform.
  static void SetDataFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& DataFolder();

  // Replaces the text file `fileName` with `info` and a line feed; false on failure (logged).
  static bool SaveConfig(const std::string& fileName, const std::string& info);
  // The file's lines, each followed by a line feed; nothing when it cannot be opened.
  static std::optional<std::string> LoadConfig(const std::string& fileName);

  // Replace the package file; failures are logged and reported as false, never raised.
  static bool SaveGlobalAssetBundle(const std::string& filename,
                                    const std::vector<std::uint8_t>& data);
  static bool SaveThemeAssetBundle(std::int32_t location, const std::vector<std::uint8_t>& data);

  // The package in folder "global", or nullptr when it is missing or unreadable.
  static std::shared_ptr<ResourcePackage> LoadGlobalAssetBundle(const std::string& filename);
  // The package of a theme location, from the cache or else opened and cached (also a miss).
  static std::shared_ptr<ResourcePackage> LoadThemeAssetBundle(std::int32_t location);
  // Unloads a theme package and forgets it, unless it is the theme of the background on show.
  static void UnLoadThemeAssetBundle(const std::shared_ptr<ResourcePackage>& ab);
  static bool ExistThemeFile(std::int32_t location);

  // The path of a package in folder "global"; nothing (logged) for a refused name.
  static std::optional<std::filesystem::path> GlobalFilePath(const std::string& filename);
  static std::filesystem::path ThemeFilePath(std::int32_t location);
  // Empties the theme package cache without unloading (tests).
  static void ClearThemeCache();

 private:
  // `folder / name`, or nothing (logged) when the name is refused.
  static std::optional<std::filesystem::path> FileIn(const std::filesystem::path& folder,
                                                     const std::string& name);
  static bool SaveAssetBundle(const std::filesystem::path& path,
                              const std::vector<std::uint8_t>& data);
  static std::shared_ptr<ResourcePackage> OpenPackageFile(const std::filesystem::path& path);
};

}  // namespace tessaly
