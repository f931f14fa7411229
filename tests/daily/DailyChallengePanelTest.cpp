// The calendar panel over the headless table: its month grid, the month arrows, the cup tips,
// and the crown sequence's two record steps with and without network time, cut short by the
// back key, the close and play buttons, by a save (the game going to the background or closing), by a new day and by a
// turned screen; and the month cups panel at several window shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GamePanelsFixture.h"
#include "daily/DailyChallengeItem.h"
#include "daily/DailyChallengePanel.h"
#include "daily/DailyHelpPanel.h"
#include "daily/MonthItem.h"
#include "daily/MonthPanel.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"
#include "records/RecordsTestSupport.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

DateTime Day(int year, int month, int day, int hour = 0) {
  return *DateTime::FromParts(year, month, day, hour, 0, 0, DateTimeKind::Local);
}

class DailyChallengePanelTest : public GamePanelsFixture {
 protected:
  DailyChallengePanelTest() {
    RecordStorage::SetPreferenceStore(&store);
    Statistics() = AppStatisticsData::CreateFresh();
    PanelStyle style;
    DailyChallengePanel::Services services;
    services.now = [this] { return now; };
    services.networkTime = [this] { return network; };
    services.startGame = [this](const DateTime& day) { started.push_back(day); };
    services.playOneShot = [this](const std::string& name) { sounds.push_back(name); };
    services.queueWinPanel = [this] { ++winPanels; };
    layer->RegisterTemplate(DailyChallengePanel::Path, [style, services](Node* parent) {
      return DailyChallengePanel::Build(parent, style, services);
    });
    layer->RegisterTemplate(MonthPanel::Path, [style, this](Node* parent) {
      return MonthPanel::Build(parent, style, [this] { return now; });
    });
  }
  ~DailyChallengePanelTest() override {
    if (DailyChallengePanel::Instance) DailyChallengePanel::Instance->GetNode().Destroy();
    table.Frames(1);
    RecordStorage::SetPreferenceStore(nullptr);
  }
  AppStatisticsData& Statistics() { return AppStatisticsData::Instance(); }
  DailyChallengePanel& Calendar() { return *DailyChallengePanel::Create(); }
  DailyChallengePanel& Open() {
    Calendar().Show();
    table.Frames(1);
    return Calendar();
  }
  // A crown sequence for the day, run for the given game seconds.
  DailyChallengePanel& WinDay(const DateTime& day, float seconds) {
    Calendar().ShowWinPanel(day);
    table.Seconds(seconds);
    return Calendar();
  }
  nlohmann::json Cell(int day) { return Calendar().Dump()["cells"][static_cast<std::size_t>(day - 1)]; }
  std::string AlertText() { return AlertPopupPanel::Instance()->TitleText->GetText(); }

  MemoryPreferenceStore store;
  DateTime now = Day(2026, 12, 15, 10);
  bool network = true;
  std::vector<DateTime> started;
  std::vector<std::string> sounds;
  int winPanels = 0;
};

TEST_F(DailyChallengePanelTest, AMonthStartingOnSaturdayWith31DaysTakesSixRows) {
  now = Day(2026, 8, 20, 9);
  DailyChallengePanel& calendar = Open();
  const auto& cells = calendar.View().DailyChallengeItemList;
  const Vec3 first = cells[0]->GetNode().LocalPosition();
  const Vec3 second = cells[1]->GetNode().LocalPosition();
  const Vec3 last = cells[30]->GetNode().LocalPosition();
  EXPECT_FLOAT_EQ(first.x, 293);
  EXPECT_FLOAT_EQ(second.x, -294);
  EXPECT_FLOAT_EQ(first.y - second.y, DailyCalendarView::RowStep);
  EXPECT_FLOAT_EQ(first.y - last.y, 5 * DailyCalendarView::RowStep);
  EXPECT_TRUE(cells[30]->GetNode().ActiveSelf());
  // The sixth row must stay inside the month body.
  const float bottom = last.y - DailyChallengeItem::Height / 2;
  EXPECT_GT(bottom, -calendar.View().Panel->SizeDelta().y / 2);
}

TEST_F(DailyChallengePanelTest, ArrowsGoToLastMonthAndBackAndExplainWhenTheyLeadNowhere) {
  now = Day(2027, 1, 10, 9);
  Statistics().GetDailyDayDictionary(Day(2027, 1, 10)) = 1;
  DailyChallengePanel& calendar = Open();
  EXPECT_EQ(calendar.Dump()["selected"], "2027-01-09");  // today is won: the latest open day
  ASSERT_TRUE(Tap("calendar.current"));
  EXPECT_EQ(AlertPopupPanel::Instance()->ShownKey(), "DailyChallenge.Tip1");
  Back();
  ASSERT_TRUE(Tap("calendar.previous"));
  EXPECT_EQ(calendar.Dump()["month"], "2026-12");
  EXPECT_EQ(calendar.Dump()["selected"], "2026-12-31");
  ASSERT_TRUE(Tap("calendar.previous"));
  EXPECT_EQ(AlertPopupPanel::Instance()->ShownKey(), "DailyChallenge.Tip2");
  Back();
  EXPECT_EQ(calendar.Dump()["selected"], "2026-12-31");  // the refused press kept the day
  ASSERT_TRUE(Tap("calendar.day 5"));
  ASSERT_TRUE(Tap("calendar.play"));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], Day(2026, 12, 5));
  EXPECT_FALSE(calendar.Shown());
}

TEST_F(DailyChallengePanelTest, FutureDaysDoNotReactAndWonDaysOfferAReplay) {
  Statistics().GetDailyDayDictionary(Day(2026, 12, 3)) = 2;
  DailyChallengePanel& calendar = Open();
  ASSERT_TRUE(Tap("calendar.day 20"));
  EXPECT_EQ(calendar.Dump()["selected"], "2026-12-15");
  ASSERT_TRUE(Tap("calendar.day 3"));
  EXPECT_EQ(calendar.Dump()["selected"], "2026-12-03");
  EXPECT_EQ(Cell(3)["crown"], 2);
  EXPECT_EQ(calendar.Dump()["play"], "Play Again");
  EXPECT_EQ(calendar.Dump()["progress"], "1 / 31");
}

TEST_F(DailyChallengePanelTest, CupTipsCountTheDaysStillMissing) {
  struct Case {
    int won;
    const char* tips;
  } cases[] = {
      {9, "Win 1 more day to earn the Bronze Cup\nWin 11 more days to earn the Silver Cup\nWin 22 more days to earn the Gold Cup"},
      {12, "Bronze Cup earned!\nWin 8 more days to earn the Silver Cup\nWin 19 more days to earn the Gold Cup"},
  };
  for (const Case& c : cases) {
    for (int day = 1; day <= c.won; ++day) Statistics().GetDailyDayDictionary(Day(2026, 12, day)) = 1;
    Open();
    ASSERT_TRUE(Tap("calendar.tips"));
    EXPECT_EQ(AlertText(), c.tips) << c.won;
    ASSERT_TRUE(Tap("alert.ok"));
    table.Frames(30);
  }
}

TEST(MonthItemTest, CupThresholds) {
  struct Case {
    int won, days, cup;
  } cases[] = {{0, 31, 0}, {9, 31, 0}, {10, 31, 3}, {19, 31, 3}, {20, 31, 2},
               {30, 31, 2}, {31, 31, 1}, {27, 28, 2}, {28, 28, 1}};
  for (const Case& c : cases) EXPECT_EQ(MonthItem::CupProcess(c.won, c.days), c.cup) << c.won << "/" << c.days;
}

TEST_F(DailyChallengePanelTest, MonthCupsLockTheMonthsToComeAndMarkThisAndLastMonth) {
  struct Case {
    int month;
    std::vector<int> highlighted;
  } cases[] = {{5, {4, 5}}, {1, {1}}};
  for (const Case& c : cases) {
    now = Day(2026, c.month, 10);
    Statistics().GetDailyMonthDailyInfoDic(std::string("2026") + std::to_string(c.month)) = 10;
    MonthPanel* panel = MonthPanel::Open();
    table.Frames(1);
    const nlohmann::json months = panel->Dump()["months"];
    for (int m = 1; m <= 12; ++m) {
      const nlohmann::json& tile = months[static_cast<std::size_t>(m - 1)];
      EXPECT_EQ(tile["locked"], m > c.month) << c.month << ": " << m;
      const bool marked = std::find(c.highlighted.begin(), c.highlighted.end(), m) != c.highlighted.end();
      EXPECT_EQ(tile["highlighted"], marked) << c.month << ": " << m;
    }
    EXPECT_EQ(months[static_cast<std::size_t>(c.month - 1)]["cup"], 3);
    EXPECT_EQ(months[static_cast<std::size_t>(c.month - 1)]["inProgress"], false);
    ASSERT_TRUE(Tap("month.close"));
    table.Frames(1);
  }
}

// A node's rectangle on screen, in pixels.
RectF ScreenBox(const Node& node) {
  const RectF local = node.LocalRect();
  const Vec2 a = node.LocalToScreen({local.x, local.y});
  const Vec2 b = node.LocalToScreen({local.x + local.w, local.y + local.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Inside(const RectF& inner, const RectF& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.w <= outer.x + outer.w - margin && inner.y + inner.h <= outer.y + outer.h - margin;
}

TEST_F(DailyChallengePanelTest, MonthTilesStayInsideTheFrameAndTheirLinesInsideTheTiles) {
  now = Day(2026, 12, 24, 10);  // November and December highlighted, with their in-progress line
  const Vec2 shapes[] = {{720, 1280}, {1280, 720}, {900, 860}, {300, 300}, {640, 700}, {900, 1000}};
  for (const Vec2 shape : shapes) {
    Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
    MonthPanel* panel = MonthPanel::Open();
    EXPECT_TRUE(Inside(ScreenBox(*panel->TopbgRectTransform), {0, 0, shape.x, shape.y}, 0)) << shape.x << "x" << shape.y;
    table.Frames(1);
    const RectF frame = ScreenBox(*panel->Frame);
    EXPECT_TRUE(Inside(frame, {0, 0, shape.x, shape.y}, 0)) << shape.x << "x" << shape.y;
    EXPECT_TRUE(Inside(ScreenBox(panel->YearText->GetNode()), frame, 0)) << shape.x << "x" << shape.y;
    for (const MonthItem* item : panel->MonthItemList) {
      const RectF tile = ScreenBox(*item->SelectBg);
      const std::string where = std::to_string(item->MonthNumber) + " at " + std::to_string(shape.x);
      EXPECT_TRUE(Inside(tile, frame, 0)) << where;
      const float margin = tile.w * 0.08f;
      EXPECT_TRUE(Inside(ScreenBox(item->MonthTitleText->GetNode()), tile, margin)) << where;
      EXPECT_TRUE(Inside(ScreenBox(item->CupCount->GetNode()), tile, margin)) << where;
      EXPECT_TRUE(Inside(ScreenBox(*item->DoingDesc), tile, margin)) << where;
    }
    ASSERT_TRUE(Tap("month.close"));
    table.Frames(1);
  }
}

// A portrait screen lower than the reference: the calendar's blocks are drawn smaller, one
// under the other and all on the screen, and its help keeps its title bar on the screen.
TEST_F(DailyChallengePanelTest, TheCalendarAndItsHelpStayWholeOnLowPortraitScreens) {
  PanelStyle style;
  layer->RegisterTemplate(DailyHelpPanel::Path, [style](Node* parent) { return DailyHelpPanel::Build(parent, style); });
  const Vec2 shapes[] = {{640, 700}, {800, 800}, {1000, 1000}, {720, 1100}, {720, 1280}, {1080, 2340}};
  for (const Vec2 shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
    Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
    const RectF screen{0, 0, shape.x, shape.y};
    const DailyCalendarView& view = Open().View();
    float above = 0;  // the lower edge of the block above, in pixels from the top
    for (Node* block : {view.TopbgRectTransform, view.TotalRow, view.Panel, view.ProcessRect, view.Bottom}) {
      const RectF box = ScreenBox(*block);
      EXPECT_GE(box.y, above) << block->Name() << " under the block above it";
      EXPECT_LE(box.y + box.h, shape.y) << block->Name();
      above = box.y + box.h;
    }
    DailyHelpPanel* help = DailyHelpPanel::Open();
    table.Frames(1);
    EXPECT_TRUE(Inside(ScreenBox(*help->TopbgRectTransform), screen, 0));
    EXPECT_TRUE(Inside(ScreenBox(*help->Panel), screen, 0));
    help->HidePanel();
    Calendar().HidePanel();
    table.Frames(1);
  }
}

TEST_F(DailyChallengePanelTest, CrownRecordsWithAndWithoutNetworkTime) {
  for (bool known : {true, false}) {
    SCOPED_TRACE(known ? "network time" : "no network time");
    Statistics() = AppStatisticsData::CreateFresh();
    winPanels = 0;
    network = known;
    const DateTime day = Day(2026, 12, 14);
    Statistics().GetDailyDayDictionary(Day(2026, 12, 2)) = 1;
    DailyChallengePanel& calendar = WinDay(day, 0.2f);
    // The start: the crown and the month count, only with network time; the bar waits.
    EXPECT_EQ(Statistics().GetDailyDayDictionary(day), known ? 2 : 0);
    EXPECT_EQ(Statistics().GetDailyMonthDailyInfoDic(day), known ? 2 : 1);
    EXPECT_EQ(calendar.Dump()["progress"], "1 / 31");
    EXPECT_FALSE(calendar.Dump()["bodyShown"]);
    EXPECT_EQ(Cell(14)["state"], "playable");
    table.Seconds(2.2f);  // 2.4 s: the crown has landed
    EXPECT_EQ(Cell(14)["state"], known ? "completed" : "playable");
    EXPECT_EQ(sounds.back(), "crownshow");
    EXPECT_EQ(Statistics().DailyGameCount, 0);
    table.Seconds(1.8f);  // 4.2 s: the bar is full
    EXPECT_EQ(calendar.Dump()["progress"], known ? "2 / 31" : "1 / 31");
    table.Seconds(0.2f);
    // The end: the won date, the count and the win panel.
    EXPECT_FALSE(calendar.Shown());
    EXPECT_EQ(Statistics().DailyGameCount, 1);
    EXPECT_EQ(Statistics().DailyWinDateList, std::vector<std::string>{"20261214"});
    EXPECT_EQ(winPanels, 1);
  }
}

TEST_F(DailyChallengePanelTest, LeavingTheCalendarInTheMiddleKeepsTheWholeWin) {
  // The back key and the close button skip to the end (the win panel follows); the play
  // button starts the chosen day instead. None of them may lose the daily count or the task.
  struct Case {
    const char* way;
    int winPanels;
    std::size_t started;
  };
  for (const Case& c : {Case{"back", 1, 0}, Case{"calendar.close", 1, 0}, Case{"calendar.play", 0, 1}}) {
    SCOPED_TRACE(c.way);
    Statistics() = AppStatisticsData::CreateFresh();
    winPanels = 0;
    started.clear();
    const DateTime day = Day(2026, 12, 15);
    DailyChallengePanel& calendar = WinDay(day, 2);
    if (std::string(c.way) == "back") {
      Back();
    } else {
      ASSERT_TRUE(Tap(c.way));
    }
    EXPECT_FALSE(calendar.Shown());
    EXPECT_EQ(Statistics().GetDailyDayDictionary(day), 1);
    EXPECT_EQ(Statistics().DailyGameCount, 1);
    EXPECT_EQ(Statistics().DailyWinDateList, std::vector<std::string>{"20261215"});
    EXPECT_EQ(winPanels, c.winPanels);
    EXPECT_EQ(started.size(), c.started);
    // Nothing more comes when the sequence's own end would have been due.
    table.Seconds(4);
    EXPECT_EQ(Statistics().DailyGameCount, 1);
    EXPECT_EQ(winPanels, c.winPanels);
    // Opened again, the calendar shows the crown and no crown on its way.
    Open();
    EXPECT_EQ(Cell(15)["state"], "completed");
    EXPECT_FALSE(calendar.Dump().contains("crownSequence"));
    EXPECT_FALSE(calendar.View().CrownTransform->ActiveSelf());
    calendar.HidePanel();
  }
}

TEST_F(DailyChallengePanelTest, ASaveMidSequenceWritesTheEndOnceAndTheSequenceStillEnds) {
  DailyChallengePanel& calendar = WinDay(Day(2026, 12, 15), 2);
  calendar.SettleCrownRecords();
  EXPECT_EQ(Statistics().DailyGameCount, 1);
  table.Seconds(2.5f);
  EXPECT_EQ(Statistics().DailyGameCount, 1);
  EXPECT_EQ(winPanels, 1);
}

TEST_F(DailyChallengePanelTest, TheSameDayWonAgainInAnotherModeCountsOnce) {
  // Won first without network time (the day stays open), then again in another mode.
  network = false;
  WinDay(Day(2026, 12, 15), 5);
  network = true;
  WinDay(Day(2026, 12, 15), 5);
  EXPECT_EQ(Statistics().GetDailyDayDictionary(Day(2026, 12, 15)), 1);
  EXPECT_EQ(Statistics().GetDailyMonthDailyInfoDic(Day(2026, 12, 15)), 1);
  EXPECT_EQ(Statistics().DailyGameCount, 1);
  EXPECT_EQ(winPanels, 2);
}

TEST_F(DailyChallengePanelTest, ANewDayDuringTheSequenceLeavesItsMonthAlone) {
  now = Day(2026, 11, 30, 23);
  DailyChallengePanel& calendar = WinDay(Day(2026, 11, 30), 1.2f);
  now = Day(2026, 12, 1, 0);
  calendar.RefreshNewDay();
  table.Seconds(1.3f);
  EXPECT_EQ(calendar.Dump()["month"], "2026-11");
  EXPECT_EQ(Cell(30)["state"], "completed");
  table.Seconds(2);
  EXPECT_EQ(winPanels, 1);
  // Opened at last, it shows the new day.
  Open();
  EXPECT_EQ(calendar.Dump()["month"], "2026-12");
}

TEST_F(DailyChallengePanelTest, ATurnedScreenMidFlightStillLandsTheCrownInItsDay) {
  DailyChallengePanel& calendar = WinDay(Day(2026, 12, 15), 1.8f);
  Resize(1280, 720);
  table.Seconds(0.5f);  // 2.3 s and a little: landed, not yet off to the bar
  const Vec3 crown = calendar.View().CrownTransform->WorldPosition();
  const Vec3 cell = calendar.View().DailyChallengeItemList[14]->CompleteIcon1->WorldPosition();
  EXPECT_NEAR(crown.x, cell.x, 0.5f);
  EXPECT_NEAR(crown.y, cell.y, 0.5f);
  table.Seconds(1.2f);  // just before 3.6 s: arriving at the progress crown of landscape
  const Vec3 target = calendar.View().ProcessCrownTran->WorldPosition();
  const Vec3 end = calendar.View().CrownTransform->WorldPosition();
  EXPECT_NEAR(end.x, target.x, 3);
  EXPECT_NEAR(end.y, target.y, 3);
}

}  // namespace
}  // namespace tessaly::test
