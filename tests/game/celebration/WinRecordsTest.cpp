// The figures of a won game and the rate prompt's turn.

#include "game/celebration/WinRecords.h"

#include <gtest/gtest.h>

#include <limits>

#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

// Each test runs on its own fixture object, so progress, statistics and settings start fresh and
// the first settled win of a mode meets no earlier best values.
struct WinRecordsTest : ::testing::Test {
  AppGameData progress = AppGameData::CreateFresh();
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  APPGlobalSetting settings = APPGlobalSetting::CreateFresh();

  // Overwrites the progress fields that settling a win reads and leaves the statistics alone, so
  // repeated calls in one test build up a history. GameContinue is set to true so that a test can
  // see SettleWin clear it.
  void Game(int mode, int score, int seconds, int moves) {
    progress.GameScoreMode = mode;
    progress.GameScore = score;
    progress.GameTotalTime = seconds;
    progress.GameStep = moves;
    progress.GameContinue = true;
  }
};

TEST_F(WinRecordsTest, TimeBonusIs700000DivTheSecondsAndNothingForNoTime) {
  struct Case {
    int seconds, bonus;
  };
  // The division drops the fraction: 700000 / 7001 is 99.98 and gives 99. Zero and negative times
  // must give 0 instead of reaching the division.
  for (Case c : {Case{350, 2000}, Case{0, 0}, Case{-5, 0}, Case{1, 700000}, Case{7001, 99}})
    EXPECT_EQ(WinRecords::TimeBonus(c.seconds), c.bonus) << c.seconds;

  Game(1, 600, 350, 120);
  WinFigures figures = WinRecords::SettleWin(progress, statistics);
  EXPECT_EQ(figures.yourScore, 2600);
  EXPECT_EQ(progress.GameScore, 2600);
  EXPECT_FALSE(progress.GameContinue);

  // The bonus for 350 seconds is 2000, but only 5 points are left below the 32-bit limit, so a
  // plain addition would overflow a signed integer.
  Game(1, std::numeric_limits<std::int32_t>::max() - 5, 350, 120);
  EXPECT_EQ(WinRecords::SettleWin(progress, statistics).yourScore, std::numeric_limits<std::int32_t>::max())
      << "the bonus stops at the largest score";
}

TEST_F(WinRecordsTest, MarksShowWhichBestValuesThisGameSet) {
  // The first win of a mode sets all three.
  Game(2, 500, 400, 150);
  WinFigures first = WinRecords::SettleWin(progress, statistics);
  EXPECT_TRUE(first.marks.score && first.marks.time && first.marks.moves);
  EXPECT_EQ(first.bestMoves, 150);
  EXPECT_EQ(first.bestTime, 400);
  // 700000 / 400 gives a bonus of 1750, so the best score on record becomes 2250.
  EXPECT_EQ(first.bestScore, 500 + 1750);

  // Fewer moves but more time (and so a lower score): only the moves.
  Game(2, 100, 500, 140);
  // The bonus for 500 seconds is 1400, so this game ends at 1500 and stays under the 2250 of the
  // first win.
  WinFigures second = WinRecords::SettleWin(progress, statistics);
  EXPECT_FALSE(second.marks.score);
  EXPECT_FALSE(second.marks.time);
  EXPECT_TRUE(second.marks.moves);
  EXPECT_EQ(second.bestMoves, 140);
  EXPECT_EQ(second.bestTime, 400);
  EXPECT_EQ(second.bestScore, 2250);
  EXPECT_EQ(second.YourTimeText(), "08:20");
  EXPECT_EQ(second.BestTimeText(), "06:40");

  // Another mode keeps its own best values.
  Game(4, 100, 500, 200);
  EXPECT_TRUE(WinRecords::SettleWin(progress, statistics).marks.moves);
  // Index mode - 1 holds the figures of a mode: two wins of mode 2 are in slot 1, one win of mode
  // 4 is in slot 3.
  EXPECT_EQ(statistics.CardWinStreak[1], 2);
  EXPECT_EQ(statistics.CardWinStreak[3], 1);
}

TEST_F(WinRecordsTest, EqualValuesAreNoNewBest) {
  Game(1, 900, 300, 100);
  WinRecords::SettleWin(progress, statistics);
  // The game has to be set up again because SettleWin wrote the bonus into GameScore. Starting
  // from the settled 3233 instead of 900 would add 2333 once more and make a new best score.
  Game(1, 900, 300, 100);
  WinFigures again = WinRecords::SettleWin(progress, statistics);
  EXPECT_FALSE(again.marks.score || again.marks.time || again.marks.moves);
  EXPECT_EQ(again.YourTimeText(), "05:00");
}

TEST_F(WinRecordsTest, RatePromptComesEveryThirdWinOnceADayUntilRated) {
  struct Case {
    int wins;
    bool rated, shownToday, due;
  };
  // Zero wins divide evenly by three as well, yet no prompt is due. A rated app or a prompt
  // already shown today overrides a fitting count of wins.
  const Case cases[] = {
      {1, false, false, false}, {2, false, false, false}, {3, false, false, true},
      {6, false, false, true},  {9, false, true, false},  {3, true, false, false},
      {4, false, false, false}, {0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    statistics.CardWinCount = {c.wins, 0, 0, 0};
    settings.RateUs = c.rated;
    progress.TodayShowRateUs = c.shownToday;
    EXPECT_EQ(WinRecords::TakeRatePromptTurn(settings, progress, statistics), c.due);
    // A granted turn marks the day as used, while a refused one leaves the flag as it was.
    EXPECT_EQ(progress.TodayShowRateUs, c.shownToday || c.due);
  }
  // The wins of all modes count together.
  statistics.CardWinCount = {1, 1, 0, 1};
  progress.TodayShowRateUs = false;
  settings.RateUs = false;
  // Three wins spread over the modes make the prompt due. The statistics stay unchanged for the
  // second call, so its refusal comes from the TodayShowRateUs flag that this call sets.
  EXPECT_TRUE(WinRecords::TakeRatePromptTurn(settings, progress, statistics));
  EXPECT_FALSE(WinRecords::TakeRatePromptTurn(settings, progress, statistics)) << "once a day";
}

}  // namespace
}  // namespace tessaly
