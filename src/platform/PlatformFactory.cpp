/*
 * Passes each request straight to the Create function of the chosen backend, which makes the
 * object or reports why it could not.
 */
#include "platform/PlatformFactory.h"

#include "platform/sdl/SdlPlatform.h"

namespace tessaly {

std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options, std::string& error) {
  return SdlPlatform::Create(options, error);
}

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const PlatformOptions& options, std::string& error) {
  return HeadlessPlatform::Create(options, error);
}

}  // namespace tessaly
