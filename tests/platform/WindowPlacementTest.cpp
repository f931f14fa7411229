/*
 * Saves window placements to a file in a temporary folder and loads them back, covering a full
 * round trip, damaged text and a folder that is not there. Load answers with an optional, so an
 * absent or unusable file yields no value instead of a made-up placement. The size decides whether
 * a file loads; a bad position or flag falls back to unset.
 */
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

TEST(WindowPlacementTest, WhatIsSavedComesBack) {
  TempFolder folder;
  const auto file = folder / WindowPlacement::FileName;
  EXPECT_FALSE(WindowPlacement::Load(file)) << "no file yet";

  WindowPlacement placement;
  placement.x = -1200;  // on a display left of the main one
  placement.y = 40;
  placement.positioned = true;
  placement.size = {1280, 720};
  placement.fullScreen = true;
  ASSERT_TRUE(placement.Save(file));
  auto loaded = WindowPlacement::Load(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->x, -1200);
  EXPECT_EQ(loaded->y, 40);
  EXPECT_TRUE(loaded->positioned);
  EXPECT_EQ(loaded->size, (SizeI{1280, 720}));
  EXPECT_FALSE(loaded->maximised);
  EXPECT_TRUE(loaded->fullScreen);
  EXPECT_FALSE(std::filesystem::exists(folder / "window.txt.new"));
}

TEST(WindowPlacementTest, DamagedFilesGiveTheDefaultOrWhatIsUsable) {
  struct Case {
    const char* text;
    bool loads;
    bool positioned;
  };
  // With y=ten the size still loads and the position is dropped. A zero, missing or oversized
  // dimension, or 500px with its trailing letters, refuses the whole file.
  const Case cases[] = {
      {"width=500\nheight=700\n", true, false},
      {"x=10\nwidth=500\nheight=700\n", true, false},     // half a position is none
      {"x=10\ny=ten\nwidth=500\nheight=700\n", true, false},
      {"x=10\ny=20\nwidth=500\nheight=700\nfullscreen=7\n", true, true},
      {"width=500\n", false, false},
      {"width=0\nheight=700\n", false, false},
      {"width=500\nheight=99999999999\n", false, false},
      {"width=500px\nheight=700\n", false, false},
      {"\x01\x02garbage", false, false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = folder / WindowPlacement::FileName;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << c.text;
    LogCapture log;
    auto loaded = WindowPlacement::Load(file);
    EXPECT_EQ(loaded.has_value(), c.loads) << c.text;
    if (!loaded) {
      EXPECT_TRUE(log.Contains("the window opens at its default")) << c.text;
      continue;
    }
    EXPECT_EQ(loaded->size, (SizeI{500, 700})) << c.text;
    EXPECT_EQ(loaded->positioned, c.positioned) << c.text;
    EXPECT_FALSE(loaded->fullScreen) << c.text;
  }
}

TEST(WindowPlacementTest, AnUnwritableFolderIsReported) {
  TempFolder folder;
  WindowPlacement placement;
  placement.size = {450, 800};
  LogCapture log;
  // The subfolder is never created, and Save has to fail rather than make it.
  EXPECT_FALSE(placement.Save(folder / "missing" / WindowPlacement::FileName));
  EXPECT_TRUE(log.Contains("cannot write the window placement"));
}

}  // namespace
}  // namespace tessaly
