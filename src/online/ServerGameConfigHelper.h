#pragma once
// The server configuration in force and the opened theme thumbnail package, for the whole run.

#include <memory>
#include <optional>

#include "online/ServerConfigData.h"
#include "records/ResourcePackage.h"

namespace tessaly {

class ServerGameConfigHelper {
 public:
  // The one helper, created empty on first use.
  static ServerGameConfigHelper& Instance();
  // Forgets everything (tests).
  static void ResetInstance();

  std::optional<ServerConfigData> NewConfigData;
  std::shared_ptr<ResourcePackage> ThemeThumbNailAB;

  // Unloads the thumbnail package (and what was made from it), if one is open.
  void ReleaseThumbnails();
};

}  // namespace tessaly
