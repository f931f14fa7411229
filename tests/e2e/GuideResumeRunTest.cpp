// The first game's guide left at each of its steps and started again on the same data
// folder: the guide goes on where it was, its pointer beside the card of that step, also
// when the next start has the other orientation.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "support/BinaryRun.h"

namespace tessaly {
namespace {

using nlohmann::json;
using test::BinaryRun;

// Where the pointer belongs for the step: right of and below the queen of column 0, or left
// of and below the stock's top card.
json ExpectedPointer(const json& dump) {
  const bool onQueen = dump["guide"]["step"] == 0;
  const json& card = onQueen ? dump["columns"][0]["cards"].back() : dump["stock"].back();
  const float x = card["x"].get<float>() + (onQueen ? 50.0f : -50.0f);
  const float y = card["y"].get<float>() - 40.0f;
  return {{"x", x}, {"y", y}};
}

TEST(GuideResumeRunTest, AGuidedGameComesBackWithItsPointerAtItsStep) {
  struct Case {
    const char* name;
    const char* played;  // after the welcome's play
    int step;
    const char* next;  // before the resumed table is looked at
  };
  const Case cases[] = {
      {"mid opening deal", "wait 0.5s\n", 0, ""},
      {"on the queen", "wait 4s\n", 0, ""},
      {"on the stock", "wait 4s\ndrag Spade12#3 to column 2\nwait 1s\n", 1, ""},
      {"on the stock, next start in landscape", "wait 4s\ndrag Spade12#3 to column 2\nwait 1s\n", 1,
       "resize 1280 720\nwait 1s\n"},
      {"paused and killed on the queen", "wait 4s\npause\n", 0, ""},
  };
  BinaryRun run("guide-resume");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(run.Path("data"));
    const std::string left = std::string("wait 2s\ntap home.play\nwait 1s\ntap guide.play\n") + c.played;
    if (std::string(c.name).find("killed") != std::string::npos) {
      std::filesystem::remove(run.Path("ready.json"));
      const pid_t game = run.StartGame(left + "dump " + run.Path("ready.json").string() + "\nwait 86400s\n");
      ASSERT_TRUE(run.AwaitFile("ready.json"));
      kill(game, SIGKILL);
      BinaryRun::Wait(game);
    } else {
      ASSERT_EQ(run.Game(left + "quit\n"), 0) << run.Read("game.log");
    }

    ASSERT_EQ(run.Game(std::string(c.next) + "wait 1s\ndump " + run.Path("resumed.json").string() + "\n"), 0)
        << run.Read("game.log");
    const json resumed = run.Json("resumed.json");
    EXPECT_EQ(resumed["status"], "Playing");
    EXPECT_EQ(resumed["guide"]["running"], true);
    EXPECT_EQ(resumed["guide"]["step"], c.step);
    ASSERT_TRUE(resumed["guide"]["pointer"].is_object());
    EXPECT_EQ(resumed["guide"]["pointer"], ExpectedPointer(resumed));
  }
}

}  // namespace
}  // namespace tessaly
