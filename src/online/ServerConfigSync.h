#pragma once
// Keeps the server configuration up to date: at start-up the cached copy ("config_v2") is read,
// then a fresh copy is fetched; a copy is cached only once it reads, so a broken download
// never replaces a good cache and falls back to it. A changed resource version (or a missing
// package) fetches the theme thumbnail package; the task list then goes to the theme catalogue.

#include <functional>
#include <string>

#include "online/OnlineServices.h"
#include "online/ServerConfigData.h"
#include "scene/Component.h"

namespace tessaly {

class APPGlobalSetting;
class WorldmapManager;

class ServerConfigSync : public Component {
 public:
  static constexpr const char* kCacheFile = "config_v2";
  static constexpr const char* kThumbnailFile = "themethumbnail";

  struct Services {
    ContentServerLink server;
    std::function<APPGlobalSetting&()> settings;
    // The theme catalogue the task list goes to (may be null).
    std::function<WorldmapManager*()> worldmap;
    // The thumbnail package changed (the style panel's theme map refreshes).
    std::function<void()> thumbnailsChanged;
    // A text resource of the game ("CardData/themeconfig"); nothing when missing.
    std::function<std::optional<std::string>(const std::string&)> loadTextResource;
  };

  explicit ServerConfigSync(Services services);

  // Start-up: the cached configuration and the cached thumbnail package.
  void LoadLocalServerConfig();
  // Fetches the configuration (a timed sequence).
  void GetServerConfig();
  // Reads text as the configuration in force and acts on it; false (with error) when it
  // does not read, leaving the configuration in force as it was.
  bool LoadServerConfig(const std::string& text, std::string& error);
  void DiffServerConfig();
  void LoadThemeThumbNail();
  // For controls: fetch again, or apply the game's own task list.
  void TryGetServerConfig() { GetServerConfig(); }
  void GetServerConfigLocal();

  // Fetches finished (either way) since creation, for tests and the driver.
  int FetchesDone() const { return fetchesDone_; }
  bool ThumbnailLoading() const { return thumbnailLoading_; }

 private:
  void ApplyCachedCopy();
  void HandTasksOn(const ServerConfigData& config);

  Services services_;
  int fetchesDone_ = 0;
  bool thumbnailLoading_ = false;
};

}  // namespace tessaly
