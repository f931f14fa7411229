/*
 * Checks the manifest that lists pictures with their pixel and design sizes, from which pixels per
 * unit follow as pixel width over design width. A line that cannot be used is logged and its
 * picture gets the default, just like a name that is not listed.
 */
#include "resources/ArtManifest.h"

#include <gtest/gtest.h>

#include "platform/LogCapture.h"

namespace tessaly {
namespace {

TEST(ArtManifestTest, PixelsPerUnitComeFromPixelAndDesignWidths) {
  LogCapture log;
  ArtManifest manifest = ArtManifest::Parse(
      "# name pixel_width pixel_height design_width design_height\n"
      "Textures/GameScreen/background_0_v 1080 1920 720 1280\n"
      "Textures/GameScreen/GamePage_Solitaire/heart1_12 276 396 92 132\n"
      "Textures/Setting/panel_bg 720 720 240 240\n"
      "Textures/Broken 12 x 4 4\n"
      "Textures/ZeroWidth 12 12 0 4\n"
      "\n",
      "test manifest");
  struct Case {
    const char* name;
    float pixelsPerUnit;
  };
  // 1080 / 720 gives 1.5 and 276 / 92 gives 3.
  const Case cases[] = {
      {"Textures/GameScreen/background_0_v", 1.5f},
      {"Textures/GameScreen/GamePage_Solitaire/heart1_12", 3.0f},
      {"Textures/Setting/panel_bg", 3.0f},
      {"Textures/Broken", ArtManifest::kDefaultPixelsPerUnit},
      {"Textures/ZeroWidth", ArtManifest::kDefaultPixelsPerUnit},
      {"Textures/NotListed", ArtManifest::kDefaultPixelsPerUnit},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(manifest.PixelsPerUnit(c.name), c.pixelsPerUnit) << c.name;
  EXPECT_TRUE(log.Contains("skipping bad art manifest line 5 of test manifest"));
  EXPECT_TRUE(log.Contains("skipping bad art manifest line 6 of test manifest"));
}

TEST(ArtManifestTest, AMissingManifestIsLoggedAndEmpty) {
  LogCapture log;
  ArtManifest manifest = ArtManifest::Read("/nonexistent/art_manifest.txt");
  EXPECT_TRUE(manifest.Empty());
  EXPECT_TRUE(log.Contains("no art manifest at /nonexistent/art_manifest.txt"));
}

}  // namespace
}  // namespace tessaly
