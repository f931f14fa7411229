// Runs the real game binary headless through a script, as our end-to-end checks do.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/CommandRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using tessaly::testing::CommandResult;

// Runs the binary with just these arguments, for the option tests and for runs that need more than
// the fixture's Run passes.
CommandResult RunGame(const std::string& arguments) {
  return tessaly::testing::RunCommand(std::string(TESSALY_BINARY) + " " + arguments);
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  tessaly::TempFolder scratch;
  const fs::path folder = scratch.Path();

  // Each call overwrites the same script.txt, so a script has to be run before the next one is
  // written.
  fs::path WriteScript(const std::string& text) {
    auto path = folder / "script.txt";
    std::ofstream(path) << text;
    return path;
  }
  // Uses one data folder for the whole test, so a second call resumes what the first one saved.
  CommandResult Run(const std::string& script) {
    return RunGame("--headless --data-dir " + (folder / "data").string() + " --script " +
                   WriteScript(script).string());
  }
};

// Distinct colours in a sample of the picture: a blank or single-colour frame has one.
size_t DistinctColours(SDL_Surface* surface) {
  // Converting to one 32-bit format lets a pixel be read as a single Uint32, however the PNG was
  // stored.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<Uint32> colours;
  // Every seventh pixel in both directions is enough: a 450 by 800 picture gives 65 columns and
  // 115 rows of samples.
  for (int y = 0; y < rgba->h; y += 7) {
    // Rows lie pitch bytes apart, which can be more than four times the width, so the start of a
    // row is worked out in bytes before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; x += 7) colours.insert(row[x]);
  }
  SDL_FreeSurface(rgba);
  return colours.size();
}

TEST_F(HeadlessRunTest, ScreenshotsShowWhatThePlayerSeesInBothOrientations) {
  const auto portrait = folder / "portrait.png";
  const auto landscape = folder / "landscape.png";
  // The first picture is taken before any resize, so it also checks the 450 by 800 window the game
  // starts with.
  auto run = Run("wait 0.5s\nscreenshot " + portrait.string() + "\nresize 1280 720\nwait 2\nscreenshot " +
                 landscape.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.output;

  struct Expected {
    fs::path path;
    int width;
    int height;
  };
  for (const auto& e : {Expected{portrait, 450, 800}, Expected{landscape, 1280, 720}}) {
    SDL_Surface* picture = IMG_Load(e.path.c_str());
    ASSERT_NE(picture, nullptr) << e.path << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, e.width);
    EXPECT_EQ(picture->h, e.height);
    EXPECT_GT(DistinctColours(picture), 50u) << e.path << " looks blank";
    SDL_FreeSurface(picture);
  }
}

TEST_F(HeadlessRunTest, ABadLineStopsTheScriptWithItsNumber) {
  auto run = Run("wait 1\n# fine so far\nfly 3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("line 3: unknown command 'fly'"), std::string::npos) << run.output;
}

TEST(HeadlessRunOptionsTest, HelpListsTheOptionsAndBadOptionsAreRefused) {
  auto help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--headless", "--script", "--data-dir", "--deal", "--deal-code", "--mode"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
  auto bad = RunGame("--frobnicate");
  // Status 2 sets refused options apart from a script that fails, which ends with 1.
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("unknown option '--frobnicate'"), std::string::npos) << bad.output;
}

}  // namespace

TEST_F(HeadlessRunTest, TheBackKeyOnTheBareTableQuitsThroughTheFullSave) {
  const auto before = folder / "before.json";
  const auto after = folder / "after.json";
  // Calls RunGame directly because Run passes no --mode. The data folder is the one Run uses, so
  // the start below finds this save.
  auto run = RunGame("--headless --mode 2 --data-dir " + (folder / "data").string() + " --script " +
                     WriteScript("wait 3s\ndump " + before.string() + "\nkey back\ndump " +
                                 after.string() + "\n")
                         .string());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(before));
  // The second dump stands after the back key in the script, so its file would exist only if the
  // game had gone on running.
  EXPECT_FALSE(fs::exists(after)) << "the script ends with the game";

  const auto resumed = folder / "resumed.json";
  // No mode is given this time; the 2 expected below must come from the save.
  run = Run("wait 1s\ndump " + resumed.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  auto read = [](const fs::path& path) { return nlohmann::json::parse(std::ifstream(path)); };
  const nlohmann::json first = read(before), second = read(resumed);
  EXPECT_EQ(second["deal"], first["deal"]) << "the same game comes back";
  EXPECT_EQ(second["mode"], 2);
  // With no panel open a single entry is left for the back key, and it is the one that quits.
  EXPECT_EQ(first["backKeys"], nlohmann::json::array({"NewGamePage"}));
}
