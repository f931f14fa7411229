// Tessaly: starts the game in a window, or headless for scripted runs.

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/GameTableScreen.h"
#include "platform/PlatformFactory.h"
#include "platform/StartupTrace.h"

using namespace tessaly;

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are large blocks that come and go with styles and screens: with a fixed mapping
  // threshold each one is mapped on its own and given back to the system when it goes, instead
  // of lingering in the heap once the allocator's sliding threshold has risen past them.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  StartupTrace::Mark("main");
  std::string error;
  auto options = ParseCommandLine(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tessaly: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::fputs(CommandLineVersion().c_str(), stdout);
    return 0;
  }

  PlatformOptions platformOptions;
  platformOptions.dataDir = options->dataDir;
  std::unique_ptr<Platform> platform;
  HeadlessPlatform* headless = nullptr;
  if (options->headless) {
    auto created = CreateHeadlessPlatform(platformOptions, error);
    headless = created.get();
    if (headless && options->now) headless->SetLocalWallClock(*options->now);
    platform = std::move(created);
  } else {
    platform = CreateSdlPlatform(platformOptions, error);
  }
  if (!platform) {
    std::fprintf(stderr, "tessaly: %s\n", error.c_str());
    return 1;
  }

  StartupTrace::Mark("platform ready");
  int status = 0;
  {
    GameSession session(*platform, headless, *options, ShowGameTable);
    status = options->script ? session.RunScript(*options->script) : session.RunInteractive();
  }
  StartupTrace::Mark("session closed");
  return status;
}
