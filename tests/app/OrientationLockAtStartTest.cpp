/*
 * Checks that FitScreenToOrientationLock gives the window the locked shape by swapping its sides,
 * and reports whether it changed anything. Lock 1 is portrait and 2 is landscape; 0 and 5 leave
 * the screen as it is. Each case has a new headless platform and data folder, so no window state
 * carries over.
 */
#include "app/OrientationLockAtStart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

TEST(OrientationLockAtStartTest, TheWindowTurnsToTheLockedKindBeforeTheFirstFrame) {
  struct Case {
    const char* what;
    SizeI screen;
    bool fullScreen;
    int lock;
    SizeI expected;
    bool changed;
  };
  const Case cases[] = {
      {"no lock keeps the last shape", {1280, 720}, false, 0, {1280, 720}, false},
      {"automatic keeps it too", {1280, 720}, false, 5, {1280, 720}, false},
      {"portrait lock turns a wide window", {1280, 720}, false, 1, {720, 1280}, true},
      {"landscape lock turns a tall one", {450, 800}, false, 2, {800, 450}, true},
      {"a fitting window stays", {450, 800}, false, 1, {450, 800}, false},
      {"a square counts as portrait", {600, 600}, false, 1, {600, 600}, false},
      {"a square cannot be turned for landscape either", {600, 600}, false, 2, {600, 600}, false},
      {"full screen on a wide display goes back to its tall window", {450, 800}, true, 1, {450, 800}, true},
      {"full screen that fits stays", {450, 800}, true, 2, {1920, 1080}, false},
  };
  for (const auto& c : cases) {
    const TempFolder data;
    PlatformOptions options;
    options.dataDir = data.Path();
    options.windowSize = c.screen;
    std::string error;
    auto platform = CreateHeadlessPlatform(options, error);
    ASSERT_TRUE(platform) << error;
    // Full screen is 1920 by 1080 here: that fits a landscape lock, while a portrait lock has to
    // fall back to the 450 by 800 window.
    if (c.fullScreen) platform->SetFullScreen(true);
    EXPECT_EQ(FitScreenToOrientationLock(*platform, c.lock), c.changed) << c.what;
    EXPECT_EQ(platform->ScreenSize(), c.expected) << c.what;
    EXPECT_EQ(platform->FullScreen(), c.fullScreen && !c.changed) << c.what;
  }
}

}  // namespace
}  // namespace tessaly
