/*
 * Holds one function-local instance. ReleaseThumbnails unloads explicitly because dropping this
 * pointer would not end a package that is still shared elsewhere.
 */
#include "online/ServerGameConfigHelper.h"

namespace tessaly {

ServerGameConfigHelper& ServerGameConfigHelper::Instance() {
  static ServerGameConfigHelper helper;
  return helper;
}

void ServerGameConfigHelper::ResetInstance() {
  Instance().ReleaseThumbnails();
  Instance().NewConfigData.reset();
}

void ServerGameConfigHelper::ReleaseThumbnails() {
  if (ThemeThumbNailAB) ThemeThumbNailAB->Unload();
  ThemeThumbNailAB.reset();
}

}  // namespace tessaly
