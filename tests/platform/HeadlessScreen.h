#pragma once
// The software renderer a headless run draws with, the one screenshots use, over a screen of
// the given size; its data and resource folders lie in the test's scratch folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/PlatformFactory.h"
#include "support/TempFolder.h"

namespace tessaly {

// Null, with the reason as a test failure, when the platform cannot start.
inline std::unique_ptr<HeadlessPlatform> OpenHeadlessScreen(const TempFolder& folder, SizeI size) {
  PlatformOptions options;
  options.dataDir = folder / "data";
  options.resourceDir = folder.Path();
  options.windowSize = size;
  std::string error;
  std::unique_ptr<HeadlessPlatform> platform = CreateHeadlessPlatform(options, error);
  EXPECT_TRUE(platform) << error;
  return platform;
}

}  // namespace tessaly
