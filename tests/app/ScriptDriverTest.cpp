/*
 * Runs short command scripts through ScriptDriver against a fake game and checks what reached it:
 * events, frames, window size and screenshot paths. FakeGame supplies the callbacks through
 * Host(), so a test builds the game first, gives the host to a driver, calls RunScript and then
 * reads the recorded fields. Further tests cover the error text of failing scripts, commands added
 * by the caller, and the parsing of durations.
 */
#include "app/ScriptDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

// Records what the driver asks of the game.
struct FakeGame {
  std::vector<PlatformEvent> events;
  int frames = 0;
  std::vector<std::string> screenshots;
  SizeI size{450, 800};

  // The callbacks hold this object's address, so the FakeGame must stay in place and outlive the
  // driver's use of the host.
  DriverHost Host() {
    return DriverHost{
        .pushEvent = [this](const PlatformEvent& e) { events.push_back(e); },
        .runFrame = [this] { ++frames; },
        .resize =
            [this](int w, int h) {
              size = {w, h};
            },
        .saveScreenshot =
            [this](const std::string& path) {
              // Recorded before the result is decided, so a refused path is listed too. One fixed
              // path fails, which lets a script reach the write error.
              screenshots.push_back(path);
              return path != "/unwritable.png";
            },
        .quitRequested = [] { return false; },
    };
  }
};

TEST(ScriptDriverTest, SwipeMovesAStepAFrameAndEndsOnItsSecondPoint) {
  FakeGame game;
  ScriptDriver driver(game.Host());
  std::string error;
  ASSERT_TRUE(driver.RunScript("swipe 100 200 40 200 4\n", error)) << error;
  using T = PlatformEvent::Type;
  // Four steps give one press, four moves and one release, with a frame for each of the six.
  ASSERT_EQ(game.events.size(), 6u);
  EXPECT_EQ(game.events.front().type, T::PointerDown);
  EXPECT_EQ(game.events.back().type, T::PointerUp);
  // Each step covers (40 - 100) / 4 = -15, so the first move is at 85 and the fourth at 40, where
  // the release follows.
  EXPECT_FLOAT_EQ(game.events[1].position.x, 85);
  EXPECT_FLOAT_EQ(game.events[4].position.x, 40);
  EXPECT_FLOAT_EQ(game.events.back().position.x, 40);
  EXPECT_EQ(game.frames, 6);
  // In turn: the step count is missing, a coordinate is not a number, the duration is negative.
  for (const char* bad : {"swipe 1 2 3 4\n", "swipe 1 2 x 4 1s\n", "swipe 1 2 3 4 -1\n"}) {
    ScriptDriver other(game.Host());
    EXPECT_FALSE(other.RunScript(bad, error)) << bad;
  }
}

TEST(ScriptDriverTest, BaseCommandsDriveTheGame) {
  FakeGame game;
  ScriptDriver driver(game.Host());
  std::string error;
  ASSERT_TRUE(driver.RunScript(R"(# a comment line
down 10 20
move 15.5 25   # trailing comment
up 15.5 25
click 3 4
key back
pause
resume
wait 10
wait 0.5s
resize 800 450
screenshot out.png
)",
                               error))
      << error;
  using T = PlatformEvent::Type;
  std::vector<T> types;
  for (auto& e : game.events) types.push_back(e.type);
  // The order matters as well as the content. The click adds a press and a release of its own,
  // which makes eight events from seven commands.
  EXPECT_EQ(types, (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp, T::PointerDown,
                                   T::PointerUp, T::Back, T::Paused, T::Resumed}));
  EXPECT_FLOAT_EQ(game.events[1].position.x, 15.5f);
  EXPECT_FLOAT_EQ(game.events[1].position.y, 25.0f);
  // One frame per pointer/key/pause/resume/resize command, plus 10 and 30 frames of waiting.
  EXPECT_EQ(game.frames, 8 + 10 + 30 + 1);
  EXPECT_EQ(game.size.width, 800);
  EXPECT_EQ(game.screenshots, (std::vector<std::string>{"out.png"}));
}

TEST(ScriptDriverTest, FailuresNameTheLine) {
  struct Case {
    const char* script;
    const char* expected;
  };
  // Blank lines count towards the reported number, so the third line is named after two empty
  // ones. The longest wait is 86400 s * 60 = 5184000 frames; 86401s and 5184001 are the first
  // values past it in each form.
  const Case cases[] = {
      {"wait 1\njump 3 4\n", "line 2: unknown command 'jump'"},
      {"down 1\n", "line 1: down: usage"},
      {"down a 2\n", "line 1: down: X and Y must be numbers"},
      {"\n\nwait -3\n", "line 3: wait: bad duration"},
      {"wait 1.5q\n", "line 1: wait: bad duration"},
      {"wait 1\nwait 86401s\n", "line 2: wait: bad duration"},
      {"wait 5184001\n", "line 1: wait: bad duration"},
      {"wait 1\n\nscreenshot \"my shot.png\n", "line 3: a quote is not closed"},
      {"resize 0 100\n", "line 1: resize:"},
      {"key\n", "line 1: key: usage"},
      {"key Ctrl+Z Enter\n", "line 1: key: usage"},
      {"pause now\n", "line 1: pause: usage"},
      {"screenshot /unwritable.png\n", "line 1: screenshot: could not write"},
  };
  for (const auto& c : cases) {
    FakeGame game;
    ScriptDriver driver(game.Host());
    std::string error;
    EXPECT_FALSE(driver.RunScript(c.script, error)) << c.script;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the messages may go on after the expected text.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.script << " gave: " << error;
  }
}

TEST(ScriptDriverTest, QuitStopsTheScript) {
  FakeGame game;
  ScriptDriver driver(game.Host());
  std::string error;
  // The second line would fail as an unknown command if it were run, so success here proves that
  // the script ended at quit.
  ASSERT_TRUE(driver.RunScript("quit\nnot-a-command\n", error)) << error;
  EXPECT_TRUE(driver.Quit());
  EXPECT_EQ(game.events.back().type, PlatformEvent::Type::Quit);
}

TEST(ScriptDriverTest, RegisteredCommandsAndWordSplitting) {
  FakeGame game;
  ScriptDriver driver(game.Host());
  std::vector<std::string> seen;
  // An empty optional reports success. The arguments arrive without the command's own name.
  driver.AddCommand("tap", [&](const std::vector<std::string>& args) {
    seen = args;
    return std::optional<std::string>{};
  });
  std::string error;
  ASSERT_TRUE(driver.RunScript("tap Spade12#2 \"a b\"\n", error)) << error;
  // A # inside a word does not begin a comment, and quotes keep a space within one word but are
  // dropped themselves.
  EXPECT_EQ(seen, (std::vector<std::string>{"Spade12#2", "a b"}));
}

TEST(ScriptDriverTest, DurationForms) {
  EXPECT_EQ(ScriptDriver::ParseDuration("12"), 12);
  // Seconds become frames at 60 a second: 1.5 * 60 = 90. Without the s the number is a frame count
  // and must be whole, so a bare 1.5 is refused below.
  EXPECT_EQ(ScriptDriver::ParseDuration("1.5s"), 90);
  EXPECT_EQ(ScriptDriver::ParseDuration("0s"), 0);
  EXPECT_EQ(ScriptDriver::ParseDuration("s"), std::nullopt);
  EXPECT_EQ(ScriptDriver::ParseDuration("1.5"), std::nullopt);
  // At most a day, in either form.
  EXPECT_EQ(ScriptDriver::ParseDuration("86400s"), 5184000);
  EXPECT_EQ(ScriptDriver::ParseDuration("5184000"), 5184000);
  EXPECT_EQ(ScriptDriver::ParseDuration("5184001"), std::nullopt);
  EXPECT_EQ(ScriptDriver::ParseDuration("99999999999s"), std::nullopt);
  EXPECT_EQ(ScriptDriver::ParseDuration("-1"), std::nullopt);
}

}  // namespace
}  // namespace tessaly
