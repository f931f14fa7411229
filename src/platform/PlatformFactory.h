#pragma once
// Creates the backend the command line asks for: the SDL window or the headless one.

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformOptions.h"
#include "platform/headless/HeadlessPlatform.h"

namespace tessaly {

// The game window. Null, with a message for the player in error, when no window can be
// opened (no display, no renderer).
std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options, std::string& error);

// The simulated-clock backend with no window. Null, with error set, only when its drawing
// surface cannot be made.
std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const PlatformOptions& options, std::string& error);

}  // namespace tessaly
