// The statistics page: the figures per mode, the game in progress, the reset.

#include <string>

#include "GamePanelsFixture.h"
#include "panels/StatisticsPanel.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"
#include "records/RecordsTestSupport.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

class StatisticsPanelTest : public GamePanelsFixture {
 protected:
  StatisticsPanelTest() {
    // The store is kept in memory, so saving and reading back can be tested without touching real
    // preferences.
    RecordStorage::SetPreferenceStore(&store);
    PanelStyle style;
    layer->RegisterTemplate(StatisticsPanel::Path, [style](Node* p) { return StatisticsPanel::Build(p, style); });
    Statistics() = AppStatisticsData::CreateFresh();
    // With no game in play by default, the recorded counts are taken as they are; a test that
    // wants one calls PlayingTwoSuits().
    Progress().Status = GameStatus::LevelClear;
  }
  // The store is a member and dies with the fixture, so the shared pointer to it is cleared first.
  ~StatisticsPanelTest() override { RecordStorage::SetPreferenceStore(nullptr); }
  AppGameData& Progress() { return AppGameData::Instance(); }
  AppStatisticsData& Statistics() { return AppStatisticsData::Instance(); }
  StatisticsPanel* Open() {
    StatisticsPanel* panel = StatisticsPanel::Open(PanelFromSource::HomePanel);
    table.Frames(1);
    return panel;
  }
  void TwoSuitRecord() {
    // A mode's slot is its number of suits less one: one suit has 3 games, all won, and two suits
    // have 10 games with 4 won.
    Statistics().CardPlayCount = {3, 10, 0, 0};
    Statistics().CardWinCount = {3, 4, 0, 0};
  }
  void PlayingTwoSuits() {
    Progress().Status = GameStatus::Playing;
    Progress().GameScoreMode = 2;
  }
  MemoryPreferenceStore store;
};

TEST(StatisticsFiguresTest, WinRateAndLostGamesWithAndWithoutAGameInProgress) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  AppGameData progress;
  statistics.CardPlayCount = {3, 10, 0, 0};
  statistics.CardWinCount = {3, 4, 0, 1};  // a damaged four-suit slot: more wins than games
  struct Case {
    GameStatus status;
    int playingMode;
    int mode;
    int lost;
    const char* won;
  };
  // A game in play is already counted as played and is taken off first. Two suits: 10 - 1 = 9
  // finished, 9 - 4 = 5 lost, 4 / 9 = 44%. One suit: 3 - 1 = 2 finished with 3 wins would give -1
  // lost and 150%, so the figures stop at 0 and 100%.
  const Case cases[] = {
      {GameStatus::LevelClear, 2, 2, 6, "4 (40%)"},
      {GameStatus::Playing, 2, 2, 5, "4 (44%)"},   // 4 of 9 finished
      {GameStatus::Playing, 2, 1, 0, "3 (100%)"},  // the other mode is not touched
      {GameStatus::Playing, 1, 1, 0, "3 (100%)"},  // lost never goes below 0
      {GameStatus::Start, 4, 4, 0, "1 (100%)"},
  };
  for (const Case& c : cases) {
    progress.Status = c.status;
    progress.GameScoreMode = c.playingMode;
    const StatisticsFigures figures = StatisticsFigures::Of(statistics, progress, c.mode);
    EXPECT_EQ(figures.lost, c.lost) << "mode " << c.mode;
    EXPECT_EQ(figures.WonText(), c.won) << "mode " << c.mode;
  }
}

TEST(StatisticsFiguresTest, ANeverPlayedModeShowsZerosWithoutDividing) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  AppGameData progress;
  progress.Status = GameStatus::Playing;
  progress.GameScoreMode = 4;
  // One game played less the one on the table leaves none finished, the case in which the win rate
  // would divide by zero.
  statistics.CardPlayCount[3] = 1;  // the game on the table, not finished
  for (int mode : {1, 2, 4}) {
    const StatisticsFigures figures = StatisticsFigures::Of(statistics, progress, mode);
    EXPECT_EQ(figures.WonText(), "0") << mode;
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.winRate, 0);
    EXPECT_EQ(figures.ShortestTimeText(), "00:00");
    EXPECT_EQ(figures.fewestMoves + figures.bestScore + figures.streak, 0);
  }
}

TEST(StatisticsFiguresTest, ShortestTimeText) {
  StatisticsFigures figures;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hours appear only when there are some;
  // minutes and seconds keep two digits.
  for (auto [seconds, text] : {std::pair{75, "01:15"}, {3725, "01:02:05"}, {59, "00:59"}}) {
    figures.shortestSeconds = seconds;
    EXPECT_EQ(figures.ShortestTimeText(), text);
  }
}

TEST(StatisticsFiguresTest, AResetDuringAGameKeepsThatGameStartedSoItsWinAddsUp) {
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  AppGameData progress;
  statistics.CardPlayCount = {5, 10, 0, 2};
  statistics.CardWinCount = {2, 4, 0, 1};
  statistics.CardHighScore = {900, 800, 0, 700};
  statistics.CardWinStreak = {1, 2, 0, 1};
  progress.Status = GameStatus::Playing;
  progress.GameScoreMode = 2;
  StatisticsFigures::Reset(statistics, progress);
  // The game on the table stays counted in the two-suit slot. Without it the coming win would be
  // one win in no games.
  EXPECT_EQ(statistics.CardPlayCount, (AppStatisticsData::ModeArray{0, 1, 0, 0}));
  EXPECT_EQ(statistics.CardHighScore, (AppStatisticsData::ModeArray{}));
  EXPECT_EQ(statistics.CardWinStreak, (AppStatisticsData::ModeArray{}));
  EXPECT_EQ(StatisticsFigures::Of(statistics, progress, 2).lost, 0);
  statistics.RecordWinCount(2);  // the game on the table is then won
  progress.Status = GameStatus::LevelClear;
  // One game played and one won, now that no game is in progress to be taken off.
  const StatisticsFigures won = StatisticsFigures::Of(statistics, progress, 2);
  EXPECT_EQ(won.WonText(), "1 (100%)");
  EXPECT_EQ(won.played, 1);

  // Start does not count as playing, so this reset leaves nothing behind.
  progress.Status = GameStatus::Start;
  StatisticsFigures::Reset(statistics, progress);
  EXPECT_EQ(statistics.CardPlayCount, (AppStatisticsData::ModeArray{})) << "no game is being played";
}

TEST_F(StatisticsPanelTest, TheTabsShowEachModeAndThePlayersModeFirst) {
  TwoSuitRecord();
  PlayingTwoSuits();
  // The player's own mode decides which tab the page opens on.
  APPGlobalSetting::Instance().PlayCardMode = 2;
  StatisticsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(layer->Screens().front(), "StatisticsPanel");
  // The game in play is taken off here too: 4 of 9 finished games, and 5 lost.
  EXPECT_EQ(panel->WonText->GetText(), "4 (44%)");
  EXPECT_EQ(panel->LostText->GetText(), "5");
  ASSERT_TRUE(Tap("statistics.mode1"));
  EXPECT_EQ(panel->ShownMode(), 1);
  EXPECT_EQ(panel->WonText->GetText(), "3 (100%)");
  EXPECT_EQ(panel->LostText->GetText(), "0");
  ASSERT_TRUE(Tap("statistics.mode4"));
  EXPECT_EQ(panel->WonText->GetText(), "0");
}

TEST_F(StatisticsPanelTest, ResetAsksFirstCancelKeepsAndConfirmClearsAndSaves) {
  TwoSuitRecord();
  // A daily result is put in so that the reset has something it must leave alone.
  Statistics().DailyWinDateList = {"20261201"};
  APPGlobalSetting::Instance().PlayCardMode = 2;
  StatisticsPanel* panel = Open();
  ASSERT_TRUE(Tap("statistics.reset"));
  EXPECT_TRUE(panel->ConfirmShown());
  // The confirmation gets half a second on screen before one of its buttons is tapped.
  table.Seconds(0.5f);
  ASSERT_TRUE(Tap("statistics.cancel"));
  EXPECT_FALSE(panel->ConfirmShown());
  // Slot 1 is the two-suit mode; cancelling has left its 4 wins untouched.
  EXPECT_EQ(Statistics().CardWinCount[1], 4);
  ASSERT_TRUE(Tap("statistics.reset"));
  table.Seconds(0.5f);
  ASSERT_TRUE(Tap("statistics.confirm"));
  EXPECT_FALSE(panel->ConfirmShown());
  EXPECT_EQ(panel->WonText->GetText(), "0");
  EXPECT_EQ(panel->LostText->GetText(), "0");
  EXPECT_EQ(Statistics().DailyWinDateList, std::vector<std::string>{"20261201"}) << "the daily results stay";
  // Dropping the instance makes the next access load the record again, so the checks below see
  // what was saved and not what was in memory. The daily date shows that it was not simply a fresh
  // record.
  AppStatisticsData::ResetInstance();
  EXPECT_EQ(Statistics().DailyWinDateList, std::vector<std::string>{"20261201"}) << "read back from the store";
  EXPECT_EQ(Statistics().CardPlayCount, (AppStatisticsData::ModeArray{})) << "saved at once";
}

TEST_F(StatisticsPanelTest, TheBackKeyClosesTheConfirmationThenThePage) {
  Open();
  ASSERT_TRUE(Tap("statistics.reset"));
  // The first press is used up by the confirmation, and the page itself stays open.
  Back();
  ASSERT_NE(StatisticsPanel::Instance, nullptr);
  EXPECT_FALSE(StatisticsPanel::Instance->ConfirmShown());
  Back();
  table.Frames(1);
  EXPECT_EQ(StatisticsPanel::Instance, nullptr) << "destroyed on closing";
  EXPECT_TRUE(layer->Screens().empty());
  // Neither press got as far as the fixture's handler at the bottom.
  EXPECT_FALSE(quit);
}

TEST_F(StatisticsPanelTest, TheHeaderAndTheFiguresStayOnTheScreenOfEveryShape) {
  // Besides usual phone shapes the list has near-square ones on both sides of the turn from
  // portrait to landscape, 640x700 and 700x640.
  const SizeI shapes[] = {{640, 700}, {800, 800}, {900, 1000}, {720, 1280}, {1080, 2340}, {1280, 720}, {700, 640}};
  for (const SizeI shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Resize(shape.width, shape.height);
    StatisticsPanel* panel = Open();
    // The panel's own box is the screen to compare with, in the same world units as the header and
    // the figures.
    const RectF screen = WorldBox(panel->GetNode());
    const RectF header = WorldBox(*panel->TopbgRectTransform);
    const RectF frame = WorldBox(*panel->ScrollViewRectTransform);
    for (const RectF& box : {header, frame}) {
      // Boxes that just touch an edge still count as inside.
      EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.x + box.w <= screen.x + screen.w &&
                  box.y + box.h <= screen.y + screen.h);
    }
    EXPECT_FALSE(Overlap(header, frame));
    // Closing destroys the page, so each shape gets one built anew.
    Back();
    table.Frames(1);
  }
}

}  // namespace
}  // namespace tessaly::test
