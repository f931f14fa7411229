/*
 * Checks the player's statistics: counts per game mode, daily and monthly tables, tasks and guide
 * state. In memory the tables are keyed dictionaries; SaveData turns them into short texts inside
 * the XML, and loading rebuilds them entry by entry, so one bad entry does not take the others
 * with it. The recording methods take the mode from AppGameData unless one is passed, which ties
 * these tests to that second shared record. As with the other records, ResetInstance makes the
 * next Instance call read the store.
 */
#include "records/AppStatisticsData.h"

#include "RecordsTestSupport.h"
#include "records/SecurityHelper.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaly {
namespace {

using test::RecordsTest;
class AppStatisticsDataTest : public RecordsTest {
 protected:
  std::string StoredXml() {
    return SecurityHelper::DecryptString(store.values.at("AppStatisticsData")).value_or("?");
  }
  void StoreXml(const std::string& xml) {
    store.values["AppStatisticsData"] = SecurityHelper::EncryptString(xml);
  }
};

constexpr std::int64_t kJan5th2024 = 638400096000000000;  // ticks of 2024-01-05 00:00

// Two stored names, LunchContinueCount and LunchTotalCount, differ from the Launch members they
// hold and must keep this spelling for old records to load. The arrays are written as four
// repeated elements in slot order, zeros included, because position is what tells the modes apart.
// Tables become key_value pairs joined by a bar. An empty table leaves a self-closed element,
// whereas the empty DailyPlayDateCountList leaves none.
const char* const kStatisticsXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<AppStatisticsData>\n"
    "  <LunchContinueCount>3</LunchContinueCount>\n"
    "  <LunchTotalCount>40</LunchTotalCount>\n"
    "  <DailyWinDateList>20240105</DailyWinDateList>\n"
    "  <DailyWinDateList>20240212</DailyWinDateList>\n"
    "  <CardPlayCount>5</CardPlayCount>\n"
    "  <CardPlayCount>2</CardPlayCount>\n"
    "  <CardPlayCount>0</CardPlayCount>\n"
    "  <CardPlayCount>1</CardPlayCount>\n"
    "  <CardWinCount>1</CardWinCount>\n"
    "  <CardWinCount>0</CardWinCount>\n"
    "  <CardWinCount>0</CardWinCount>\n"
    "  <CardWinCount>1</CardWinCount>\n"
    "  <CardHighScore>612</CardHighScore>\n"
    "  <CardHighScore>0</CardHighScore>\n"
    "  <CardHighScore>0</CardHighScore>\n"
    "  <CardHighScore>540</CardHighScore>\n"
    "  <CardShortTime>301</CardShortTime>\n"
    "  <CardShortTime>0</CardShortTime>\n"
    "  <CardShortTime>0</CardShortTime>\n"
    "  <CardShortTime>977</CardShortTime>\n"
    "  <CardMinStep>88</CardMinStep>\n"
    "  <CardMinStep>0</CardMinStep>\n"
    "  <CardMinStep>0</CardMinStep>\n"
    "  <CardMinStep>140</CardMinStep>\n"
    "  <CardWinStreak>1</CardWinStreak>\n"
    "  <CardWinStreak>0</CardWinStreak>\n"
    "  <CardWinStreak>0</CardWinStreak>\n"
    "  <CardWinStreak>1</CardWinStreak>\n"
    "  <NeedGuide>false</NeedGuide>\n"
    "  <OlderPlayer>true</OlderPlayer>\n"
    "  <ShowGuide>false</ShowGuide>\n"
    "  <GuideIndex>0</GuideIndex>\n"
    "  <DailyDaySaveData>638400096000000000_1</DailyDaySaveData>\n"
    "  <DailyMonthSaveData>20241_3|202311_20</DailyMonthSaveData>\n"
    "  <DailyDayGameModeSaveData />\n"
    "  <ThemeDownloadSaveData>3_2</ThemeDownloadSaveData>\n"
    "  <ScreenOrientation>3</ScreenOrientation>\n"
    "  <TaskCurrentIndex>1</TaskCurrentIndex>\n"
    "  <TaskProcessCurrent>4</TaskProcessCurrent>\n"
    "  <TaskFinishSaveData>0_2024.1.5</TaskFinishSaveData>\n"
    "  <NotifySet>true</NotifySet>\n"
    "  <DailyGameCount>2</DailyGameCount>\n"
    "</AppStatisticsData>";

void FillStatistics(AppStatisticsData& s) {
  s.LaunchContinueCount = 3;
  s.LaunchTotalCount = 40;
  s.DailyWinDateList = {"20240105", "20240212"};
  s.CardPlayCount = {5, 2, 0, 1};
  s.CardWinCount = {1, 0, 0, 1};
  s.CardHighScore = {612, 0, 0, 540};
  s.CardShortTime = {301, 0, 0, 977};
  s.CardMinStep = {88, 0, 0, 140};
  s.CardWinStreak = {1, 0, 0, 1};
  s.OlderPlayer = true;
  // The lookup returns a reference to the entry, adding it if needed, so assigning to the call
  // sets the value. The time of day is dropped: 18:30 on January 5th lands under the ticks of
  // midnight.
  s.GetDailyDayDictionary(DateTime::FromParts(2024, 1, 5, 18, 30, 0, DateTimeKind::Local).value()) =
      1;
  // The month is not padded, so January 2024 has the key 20241 and November 2023 the key 202311.
  s.GetDailyMonthDailyInfoDic(DateTime::FromParts(2024, 1, 20).value()) = 3;
  s.GetDailyMonthDailyInfoDic("202311") = 20;
  s.ThemeDownloadDic.Set(3, 2);
  s.TaskDateDictionary.Set(0, "2024.1.5");
  s.ScreenOrientation = 3;
  s.TaskCurrentIndex = 1;
  s.TaskProcessCurrent = 4;
  s.DailyGameCount = 2;
}

TEST_F(AppStatisticsDataTest, SavedRecordIsStoredAsExactlyThisText) {
  auto& s = AppStatisticsData::Instance();
  FillStatistics(s);
  ASSERT_TRUE(s.SaveData());
  EXPECT_EQ(StoredXml(), kStatisticsXml);
}

TEST_F(AppStatisticsDataTest, TablesAndCountsSurviveSaveAndLoad) {
  auto& s = AppStatisticsData::Instance();
  FillStatistics(s);
  // FillStatistics leaves this table and the list below empty; each needs an entry here for the
  // round trip to prove anything about it.
  s.DailyDayGameModeDictionary.Set(kJan5th2024, 4);
  s.DailyPlayDateCountList = {"x"};
  ASSERT_TRUE(s.SaveData());
  const AppStatisticsData saved = s;
  AppStatisticsData::ResetInstance();
  EXPECT_EQ(AppStatisticsData::Instance(), saved);
  EXPECT_EQ(*AppStatisticsData::Instance().DailyDayDictionary.Find(kJan5th2024), 1);
}

TEST_F(AppStatisticsDataTest, ANewPlayerHasNoGamesAndNoBests) {
  const auto& s = AppStatisticsData::Instance();
  EXPECT_EQ(s.CalcTotalPlay(), 0);
  EXPECT_EQ(s.CalcWinCount(), 0);
  // Zero means that no best time or step count exists yet, not a best of zero.
  EXPECT_EQ(s.CardShortTime, (AppStatisticsData::ModeArray{}));
  EXPECT_EQ(s.CardMinStep, (AppStatisticsData::ModeArray{}));
  EXPECT_TRUE(s.NotifySet);
  EXPECT_TRUE(s.DailyDayDictionary.Empty() && s.DailyWinDateList.empty());
  EXPECT_EQ(store.writes, 0);
}

TEST_F(AppStatisticsDataTest, CountsGoToTheSlotOfTheCurrentMode) {
  struct Case {
    std::int32_t mode;
    std::size_t slot;
  };
  // The slot is the mode minus one, so mode 4 uses slot 3, the last of four.
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
    AppStatisticsData::ResetInstance();
    // Must be set before the Record calls, which read the mode from the game record at the time
    // they run.
    AppGameData::Instance().GameScoreMode = c.mode;
    auto& s = AppStatisticsData::Instance();
    s.RecordPlayCount();
    s.RecordPlayCount();
    s.RecordWinCount();
    s.RecordWinStreak();
    // Whole arrays are compared, so a count that strays into a neighbouring slot fails as well.
    AppStatisticsData::ModeArray expectedPlays{}, expectedWins{};
    expectedPlays[c.slot] = 2;
    expectedWins[c.slot] = 1;
    EXPECT_EQ(s.CardPlayCount, expectedPlays) << c.mode;
    EXPECT_EQ(s.CardWinCount, expectedWins) << c.mode;
    EXPECT_EQ(s.CardWinStreak, expectedWins) << c.mode;
    EXPECT_EQ(s.CalcTotalPlay(), 2);
    EXPECT_EQ(s.CalcWinCount(), 1);
    s.ClearWinStreak();
    EXPECT_EQ(s.CardWinStreak, (AppStatisticsData::ModeArray{}));
  }
}

TEST_F(AppStatisticsDataTest, CountsAndTheirTotalsStopAtTheLimit) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  AppGameData::Instance().GameScoreMode = 2;
  auto& s = AppStatisticsData::Instance();
  // One more on a full 32-bit count would overflow, so it has to stay put. The total needs its own
  // limit: four full slots add up to 8,589,934,588, which must come out as 2,147,483,647.
  s.CardPlayCount.fill(most);
  s.CardWinCount.fill(most);
  s.CardWinStreak.fill(most);
  s.RecordPlayCount();
  s.RecordWinCount();
  s.RecordWinStreak();
  EXPECT_EQ(s.CardPlayCount[1], most);
  EXPECT_EQ(s.CardWinCount[1], most);
  EXPECT_EQ(s.CardWinStreak[1], most);
  EXPECT_EQ(s.CalcTotalPlay(), most);
  EXPECT_EQ(s.CalcWinCount(), most);
}

TEST_F(AppStatisticsDataTest, AModeWithoutASlotIsLoggedAndChangesNothing) {
  auto& s = AppStatisticsData::Instance();
  // Less one, these modes would index slots -1, 4 and -2, outside the array.
  for (std::int32_t mode : {0, 5, -1}) {
    s.RecordPlayCount(mode);
    s.RecordWinCount(mode);
    s.ClearWinStreak(mode);
  }
  EXPECT_EQ(s.CalcTotalPlay(), 0);
  EXPECT_TRUE(log.Contains("mode 0 has no statistics slot"));
}

TEST_F(AppStatisticsDataTest, ADailyWinDateIsRecordedOnce) {
  auto& s = AppStatisticsData::Instance();
  EXPECT_TRUE(s.RecordNewDailyWinDate("20240105"));
  // The return value tells whether the date was new; a repeated one leaves the list and its order
  // unchanged.
  EXPECT_FALSE(s.RecordNewDailyWinDate("20240105"));
  EXPECT_TRUE(s.RecordNewDailyWinDate("20240106"));
  EXPECT_EQ(s.DailyWinDateList, (std::vector<std::string>{"20240105", "20240106"}));
}

TEST_F(AppStatisticsDataTest, LookingUpAnUnplayedDayAddsAZeroThatIsStored) {
  auto& s = AppStatisticsData::Instance();
  // A lookup changes the record: the missing day is added with 0, and the next save writes it.
  // Code that just wants to know whether a day exists should use Find on the table.
  EXPECT_EQ(s.GetDailyDayDictionary(kJan5th2024), 0);
  EXPECT_EQ(s.GetDailyMonthDailyInfoDic("20249"), 0);
  ASSERT_TRUE(s.SaveData());
  EXPECT_NE(StoredXml().find("<DailyDaySaveData>638400096000000000_0</DailyDaySaveData>"),
            std::string::npos);
  EXPECT_NE(StoredXml().find("<DailyMonthSaveData>20249_0</DailyMonthSaveData>"),
            std::string::npos);
  EXPECT_EQ(AppStatisticsData::MonthKey(DateTime::FromParts(2023, 11, 2).value()), "202311");
}

TEST_F(AppStatisticsDataTest, ResettingPlayerDataKeepsDailyTaskAndGuideState) {
  auto& s = AppStatisticsData::Instance();
  FillStatistics(s);
  s.ShowGuide = true;
  s.GuideIndex = 3;
  const AppStatisticsData before = s;
  s.ResetPlayerData();
  for (const auto* counts : {&s.CardPlayCount, &s.CardWinCount, &s.CardHighScore, &s.CardShortTime,
                             &s.CardMinStep, &s.CardWinStreak}) {
    EXPECT_EQ(*counts, (AppStatisticsData::ModeArray{}));
  }
  AppStatisticsData expected = before;
  // Resetting the copy gives the expected record, so the comparison shows that the outcome depends
  // on nothing but the record. The checks after it pin down what has to survive.
  expected.ResetPlayerData();
  EXPECT_EQ(s, expected);
  EXPECT_EQ(s.DailyMonthDailyInfoDic, before.DailyMonthDailyInfoDic);
  EXPECT_EQ(s.TaskProcessCurrent, 4);
  EXPECT_EQ(s.GuideIndex, 3);
}

TEST_F(AppStatisticsDataTest, OneDamagedEntryCostsOnlyItself) {
  std::string xml = kStatisticsXml;
  // Replaces the first match, so a short text such as 3_2 must not occur earlier in the document.
  // Text that is not found makes replace throw instead of leaving the document unchanged.
  const auto replace = [&xml](const std::string& from, const std::string& to) {
    xml.replace(xml.find(from), from.size(), to);
  };
  // The month table is rebuilt first; before the mend its bad entry emptied every later table.
  replace("20241_3|202311_20", "20241_3|garbage|20242_x|_|20241_9|202311_20");
  // The repeated key keeps its first value, 1, and the key 1.5 is no whole number; the last pair
  // is good, so two entries remain.
  replace("638400096000000000_1",
          "638400096000000000_1|638400096000000000_2|1.5_2|638400960000000000_2");
  replace("<DailyDayGameModeSaveData />",
          "<DailyDayGameModeSaveData>1_2_3|7_7</DailyDayGameModeSaveData>");
  // The second value for key 3 is refused, 4 has no value, and the closing bar adds an empty
  // piece. What is left is 3 with 2.
  replace("3_2", "3_2|3_5|4|");
  replace("0_2024.1.5", "0_2024.1.5|1_");
  StoreXml(xml);

  auto& s = AppStatisticsData::Instance();
  EXPECT_EQ(s.GetDailyMonthDailyInfoDic("20241"), 3);
  EXPECT_EQ(s.GetDailyMonthDailyInfoDic("202311"), 20);
  // The lookups above would have added a missing key with 0, so size and values together show that
  // both months really came from the text.
  EXPECT_EQ(s.DailyMonthDailyInfoDic.Size(), 2u);
  EXPECT_EQ(s.DailyDayDictionary.Size(), 2u);
  EXPECT_EQ(*s.DailyDayDictionary.Find(kJan5th2024), 1);
  EXPECT_EQ(s.DailyDayGameModeDictionary.Size(), 2u);  // "1_2_3" reads as 1 -> 2
  EXPECT_EQ(*s.DailyDayGameModeDictionary.Find(1), 2);
  EXPECT_EQ(*s.ThemeDownloadDic.Find(3), 2);
  EXPECT_EQ(s.ThemeDownloadDic.Size(), 1u);
  EXPECT_EQ(s.TaskDateDictionary.Size(), 2u);  // "1_" is task 1 with an empty date text
  EXPECT_TRUE(log.Contains("'garbage' of DailyMonthSaveData"));
  EXPECT_TRUE(log.Contains("'20241_9' of DailyMonthSaveData: it repeats a key"));
  EXPECT_TRUE(log.Contains("'4' of ThemeDownloadSaveData"));

  // Saving writes the rebuilt tables, so refused entries disappear from the store for good.
  ASSERT_TRUE(s.SaveData());
  EXPECT_NE(StoredXml().find("<DailyMonthSaveData>20241_3|202311_20</DailyMonthSaveData>"),
            std::string::npos);
  EXPECT_NE(StoredXml().find("<ThemeDownloadSaveData>3_2</ThemeDownloadSaveData>"),
            std::string::npos);
}

TEST_F(AppStatisticsDataTest, PrintTaskNamesTheTargetWhenTheConfigurationKnowsIt) {
  auto& s = AppStatisticsData::Instance();
  s.TaskCurrentIndex = 2;
  s.TaskProcessCurrent = 5;
  s.DailyGameCount = 7;
  s.PrintTask();
  EXPECT_TRUE(log.Contains("current task: 2, process:5, daily:7"));
  EXPECT_FALSE(log.Contains("target"));
  // A task the lookup does not know yields no value, and the message then goes without a target.
  AppStatisticsData::SetTaskTargetLookup([](std::int32_t task) -> std::optional<std::int32_t> {
    if (task == 2) return 10;
    return std::nullopt;
  });
  log.lines.clear();
  s.PrintTask();
  // The lookup belongs to the class, not the instance, so it would outlive this test and change
  // the messages of later ones.
  AppStatisticsData::SetTaskTargetLookup({});
  EXPECT_TRUE(log.Contains("current task: 2, process:5, daily:7,target count:10"));
}

}  // namespace
}  // namespace tessaly
