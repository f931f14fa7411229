/*
 * Reads configuration text into the shared ServerGameConfigHelper and goes on from there to the
 * thumbnail package and the task list. LoadServerConfig is the common way in for a downloaded body
 * and for the cached copy; it calls DiffServerConfig, which opens the stored package or starts a
 * download. On both ways HandTasksOn comes last, once a package is open. Requests are finished
 * inside routines, so the methods that start them do not wait for the answer.
 */
#include "online/ServerConfigSync.h"

#include "online/ServerGameConfigHelper.h"
#include "online/WebWait.h"
#include "online/WorldmapManager.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "records/APPGlobalSetting.h"
#include "records/LocalFileHelper.h"
#include "scene/Node.h"

namespace tessaly {

ServerConfigSync::ServerConfigSync(Services services) : services_(std::move(services)) {}

// Fills the helper without calling DiffServerConfig, so nothing is downloaded and no tasks are
// handed on here. A missing or empty cache file is passed over silently.
void ServerConfigSync::LoadLocalServerConfig() {
  ServerGameConfigHelper& helper = ServerGameConfigHelper::Instance();
  if (auto text = LocalFileHelper::LoadConfig(kCacheFile); text && !text->empty()) {
    std::string error;
    if (auto config = ServerConfigData::Read(*text, error)) {
      // Must come before the move on the next line, which empties config's contents into the
      // helper.
      services_.settings().NewPlayerNoAd = config->NoAdGameTime;
      helper.NewConfigData = std::move(config);
    } else {
      Log("Deserialize Local ConfigData error: " + error);
    }
  }
  helper.ReleaseThumbnails();
  helper.ThemeThumbNailAB = LocalFileHelper::LoadGlobalAssetBundle(kThumbnailFile);
}

void ServerConfigSync::GetServerConfig() {
  auto request = services_.server.web->Get(services_.server.UncachedUrl("Android/config"));
  GetNode().StartRoutine([this, request]() -> Routine {
    co_await WaitForRequest(request);
    // Counted before the error check, so failed downloads count too.
    ++fetchesDone_;
    if (!request->Error().empty()) {
      Log("download config ERROR: " + request->Error());
      ApplyCachedCopy();
      co_return;
    }
    const std::string body = request->Text();
    // An empty body without an error ends the fetch here: the cache file is not rewritten and the
    // cached copy is not applied.
    if (body.empty()) co_return;
    std::string error;
    if (!LoadServerConfig(body, error)) {
      Log("Deserialize serverConfigData error: " + error);
      ApplyCachedCopy();
      co_return;
    }
    // Cached only now that it reads.
    LocalFileHelper::SaveConfig(kCacheFile, body);
  });
}

void ServerConfigSync::ApplyCachedCopy() {
  auto text = LocalFileHelper::LoadConfig(kCacheFile);
  Log("read local file success: " + text.value_or(""));
  if (!text || text->empty()) return;
  std::string error;
  if (!LoadServerConfig(*text, error)) Log("Deserialize Local ConfigData error: " + error);
}

// The helper and the settings are touched only after the text has been read, which is what lets
// callers fall back after a false.
bool ServerConfigSync::LoadServerConfig(const std::string& text, std::string& error) {
  auto config = ServerConfigData::Read(text, error);
  if (!config) return false;
  services_.settings().NewPlayerNoAd = config->NoAdGameTime;
  ServerGameConfigHelper::Instance().NewConfigData = std::move(config);
  DiffServerConfig();
  return true;
}

// Needs NewConfigData to be set, since it is dereferenced unchecked; LoadServerConfig sets it just
// before the call.
void ServerConfigSync::DiffServerConfig() {
  ServerGameConfigHelper& helper = ServerGameConfigHelper::Instance();
  const ServerConfigData& config = *helper.NewConfigData;
  // Equal versions alone are not enough: if the stored package does not open, control falls
  // through to the download below.
  if (services_.settings().ResourceVersion == config.ResourceVersion) {
    helper.ReleaseThumbnails();
    helper.ThemeThumbNailAB = LocalFileHelper::LoadGlobalAssetBundle(kThumbnailFile);
    if (helper.ThemeThumbNailAB) {
      HandTasksOn(config);
      return;
    }
  }
  LoadThemeThumbNail();
}

void ServerConfigSync::LoadThemeThumbNail() {
  Log("Need load new themeThumbnail");
  thumbnailLoading_ = true;
  auto request = services_.server.web->Get(services_.server.UncachedUrl("Android/themethumbnail"));
  GetNode().StartRoutine([this, request]() -> Routine {
    co_await WaitForRequest(request);
    thumbnailLoading_ = false;
    std::string error = request->Error();
    std::shared_ptr<ResourcePackage> package;
    if (error.empty()) {
      package = ResourcePackage::OpenFromBytes(request->Bytes(), &error);
      if (!package) error = "not a package: " + error;
    }
    // ResourceVersion stays as it was, so a version that differed still differs at the next
    // DiffServerConfig and is fetched again. The tasks are not handed on by this attempt.
    if (!package) {
      // The package already open stays in use.
      Log("Load themethumbnail fail." + error);
      co_return;
    }
    Log("load themethumbnail success");
    ServerGameConfigHelper& helper = ServerGameConfigHelper::Instance();
    // The old package is released only now that the new one has opened.
    helper.ReleaseThumbnails();
    helper.ThemeThumbNailAB = std::move(package);
    // The version is recorded after the package has opened, never when the download starts;
    // otherwise a failed download would look up to date.
    if (helper.NewConfigData)
      services_.settings().ResourceVersion = helper.NewConfigData->ResourceVersion;
    LocalFileHelper::SaveGlobalAssetBundle(kThumbnailFile, request->Bytes());
    if (services_.thumbnailsChanged) services_.thumbnailsChanged();
    if (helper.NewConfigData) HandTasksOn(*helper.NewConfigData);
  });
}

// Hands on the tasks of the built-in text without storing it in the helper, so the configuration
// in force and the settings stay unchanged.
void ServerConfigSync::GetServerConfigLocal() {
  auto text = services_.loadTextResource ? services_.loadTextResource("CardData/themeconfig")
                                         : std::nullopt;
  if (!text) {
    Log("Error");
    return;
  }
  Log(*text);
  std::string error;
  auto config = ServerConfigData::Read(*text, error);
  if (!config) {
    Log("Deserialize serverConfigData error: " + error);
    return;
  }
  HandTasksOn(*config);
  Log("Deserialize serverConfigData success: " + std::to_string(config->NoAdGameTime));
}

void ServerConfigSync::HandTasksOn(const ServerConfigData& config) {
  WorldmapManager* worldmap = services_.worldmap ? services_.worldmap() : nullptr;
  if (!worldmap) return;
  // A document without a task list still reaches InitTaskItems as an empty list, which lets the
  // theme catalogue check its existing entries and start its queue.
  worldmap->InitTaskItems(config.ServerTasks ? config.ServerTasks->TaskItem
                                             : std::vector<TaskItem>{});
}

}  // namespace tessaly
