/*
 * Gathers the player's lifetime statistics in one process-wide record. Per-mode counts sit in
 * four-slot arrays, and the methods that count a game turn a mode into a slot through ModeSlot,
 * taking the mode from AppGameData when the caller gives none. Day, month, theme and task data are
 * kept in lookup tables that are not stored themselves: Rebuild fills them from five texts, and
 * SaveData writes them back into those texts before storing. Counting changes memory only, so a
 * caller must follow it with SaveData to keep the result.
 */
#include "records/AppStatisticsData.h"

#include "platform/Log.h"
#include "records/AppGameData.h"
#include "records/RecordStorage.h"
#include "records/SaturatingCount.h"
#include "records/TableText.h"

#include <memory>

namespace tessaly {
namespace {

std::unique_ptr<AppStatisticsData>& Slot() {
  static std::unique_ptr<AppStatisticsData> instance;
  return instance;
}

// Kept apart from the record, so ResetInstance does not drop the lookup. It is an empty function
// until SetTaskTargetLookup is called.
AppStatisticsData::TaskTargetLookup& TaskLookup() {
  static AppStatisticsData::TaskTargetLookup lookup;
  return lookup;
}

// Goes through the progress record's Instance, so the first call may load that record from
// storage.
std::int32_t CurrentMode() { return AppGameData::Instance().GameScoreMode; }

void AddInSlot(AppStatisticsData::ModeArray& counts, std::int32_t mode, std::int32_t delta,
               const char* what) {
  const auto slot = AppStatisticsData::ModeSlot(mode);
  if (!slot) {
    Log(std::string(what) + ": mode " + std::to_string(mode) + " has no statistics slot");
    return;
  }
  // A plain + would be undefined behavior once a count reached the int32 limit.
  counts[*slot] = SaturatingAdd(counts[*slot], delta);
}

}  // namespace

const XmlFieldTable<AppStatisticsData>& AppStatisticsData::XmlFields() {
  using A = AppStatisticsData;
  // Some stored names differ from their members, such as "LunchTotalCount" for LaunchTotalCount,
  // and must stay as they are to match stored records. The lookup tables are absent here on
  // purpose of the format: only their SaveData texts have elements, so a new table needs a text,
  // an element, and a line in both Rebuild and PrepareTexts.
  static const auto table = XmlFieldTable<A>()
                                .Element("LunchContinueCount", &A::LaunchContinueCount)
                                .Element("LunchTotalCount", &A::LaunchTotalCount)
                                .Element("DailyPlayDateCountList", &A::DailyPlayDateCountList)
                                .Element("DailyWinDateList", &A::DailyWinDateList)
                                .Element("CardPlayCount", &A::CardPlayCount)
                                .Element("CardWinCount", &A::CardWinCount)
                                .Element("CardHighScore", &A::CardHighScore)
                                .Element("CardShortTime", &A::CardShortTime)
                                .Element("CardMinStep", &A::CardMinStep)
                                .Element("CardWinStreak", &A::CardWinStreak)
                                .Element("NeedGuide", &A::NeedGuide)
                                .Element("OlderPlayer", &A::OlderPlayer)
                                .Element("ShowGuide", &A::ShowGuide)
                                .Element("GuideIndex", &A::GuideIndex)
                                .Element("DailyDaySaveData", &A::DailyDaySaveData)
                                .Element("DailyMonthSaveData", &A::DailyMonthSaveData)
                                .Element("DailyDayGameModeSaveData", &A::DailyDayGameModeSaveData)
                                .Element("ThemeDownloadSaveData", &A::ThemeDownloadSaveData)
                                .Element("ScreenOrientation", &A::ScreenOrientation)
                                .Element("TaskCurrentIndex", &A::TaskCurrentIndex)
                                .Element("TaskProcessCurrent", &A::TaskProcessCurrent)
                                .Element("TaskFinishSaveData", &A::TaskFinishSaveData)
                                .Element("NotifySet", &A::NotifySet)
                                .Element("DailyGameCount", &A::DailyGameCount);
  return table;
}

AppStatisticsData& AppStatisticsData::Instance() {
  auto& slot = Slot();
  if (!slot) slot = RecordStorage::LoadOrCreate<AppStatisticsData>();
  return *slot;
}

void AppStatisticsData::ResetInstance() { Slot().reset(); }

AppStatisticsData AppStatisticsData::CreateFresh() {
  AppStatisticsData data;
  // Turns NotifySet on, which the constructor leaves off, so a fresh record differs from a merely
  // constructed one.
  data.Initialize();
  return data;
}

void AppStatisticsData::Rebuild() {
  // Emptying the tables first makes the result depend on the texts alone, so entries added since
  // the last PrepareTexts are dropped.
  DailyDayDictionary.Clear();
  DailyDayGameModeDictionary.Clear();
  DailyMonthDailyInfoDic.Clear();
  ThemeDownloadDic.Clear();
  TaskDateDictionary.Clear();
  // One damaged entry costs only itself: every table is rebuilt from what reads.
  TableText::Parse(DailyMonthSaveData.value_or(""), DailyMonthDailyInfoDic, "DailyMonthSaveData");
  // A text that the record does not have is parsed as an empty one.
  TableText::Parse(DailyDaySaveData.value_or(""), DailyDayDictionary, "DailyDaySaveData");
  TableText::Parse(DailyDayGameModeSaveData.value_or(""), DailyDayGameModeDictionary,
                   "DailyDayGameModeSaveData");
  TableText::Parse(TaskFinishSaveData.value_or(""), TaskDateDictionary, "TaskFinishSaveData");
  TableText::Parse(ThemeDownloadSaveData.value_or(""), ThemeDownloadDic, "ThemeDownloadSaveData");
}

// Leaves the guide fields, ScreenOrientation and the five stored texts alone. On a record already
// in use the texts keep their old content until PrepareTexts runs, and a Rebuild before that would
// bring the old entries back.
void AppStatisticsData::Initialize() {
  ResetPlayerData();
  DailyMonthDailyInfoDic.Clear();
  DailyPlayDateCountList.clear();
  DailyWinDateList.clear();
  ThemeDownloadDic.Clear();
  TaskDateDictionary.Clear();
  DailyDayDictionary.Clear();
  DailyDayGameModeDictionary.Clear();
  TaskCurrentIndex = 0;
  TaskProcessCurrent = 0;
  LaunchContinueCount = 0;
  LaunchTotalCount = 0;
  NotifySet = true;
  DailyGameCount = 0;
}

// The texts lag behind the tables between calls. Because operator== compares both, two records
// with equal tables can still compare unequal until this has run on each.
void AppStatisticsData::PrepareTexts() {
  DailyDaySaveData = TableText::Format(DailyDayDictionary);
  DailyMonthSaveData = TableText::Format(DailyMonthDailyInfoDic);
  DailyDayGameModeSaveData = TableText::Format(DailyDayGameModeDictionary);
  ThemeDownloadSaveData = TableText::Format(ThemeDownloadDic);
  TaskFinishSaveData = TableText::Format(TaskDateDictionary);
}

bool AppStatisticsData::SaveData() {
  PrepareTexts();
  return RecordStorage::Save(*this);
}

void AppStatisticsData::ResetPlayerData() {
  // A new per-mode array has to be added to this list to be reset. For CardShortTime and
  // CardMinStep the 0 means that no result exists yet.
  for (ModeArray* counts : {&CardPlayCount, &CardWinCount, &CardHighScore, &CardShortTime,
                            &CardMinStep, &CardWinStreak}) {
    counts->fill(0);
  }
}

std::int32_t AppStatisticsData::CalcTotalPlay() const {
  // Adds all four slots, including slot 2 for mode 3.
  return SaturatingSum(CardPlayCount);
}

std::int32_t AppStatisticsData::CalcWinCount() const {
  return SaturatingSum(CardWinCount);
}

// These forms read the mode at the moment of the call, so they must run before GameScoreMode is
// switched to the next game's mode.
void AppStatisticsData::RecordPlayCount() { RecordPlayCount(CurrentMode()); }
void AppStatisticsData::RecordWinCount() { RecordWinCount(CurrentMode()); }
void AppStatisticsData::RecordWinStreak() { RecordWinStreak(CurrentMode()); }
void AppStatisticsData::ClearWinStreak() { ClearWinStreak(CurrentMode()); }

void AppStatisticsData::RecordPlayCount(std::int32_t mode) {
  AddInSlot(CardPlayCount, mode, 1, "RecordPlayCount");
}
void AppStatisticsData::RecordWinCount(std::int32_t mode) {
  AddInSlot(CardWinCount, mode, 1, "RecordWinCount");
}
// Raises the streak only. A win that should also show in CardWinCount needs RecordWinCount as
// well.
void AppStatisticsData::RecordWinStreak(std::int32_t mode) {
  AddInSlot(CardWinStreak, mode, 1, "RecordWinStreak");
}

// Only the given mode's streak ends; with mode 4, slot 3 becomes 0 and slots 0 to 2 keep their
// values.
void AppStatisticsData::ClearWinStreak(std::int32_t mode) {
  const auto slot = ModeSlot(mode);
  if (!slot) {
    Log("ClearWinStreak: mode " + std::to_string(mode) + " has no statistics slot");
    return;
  }
  CardWinStreak[*slot] = 0;
}

bool AppStatisticsData::RecordNewDailyWinDate(const std::string& date) {
  // Dates are compared as exact text and their format is not checked. Recording "20240105" twice
  // gives true, then false with the list unchanged, so a caller can count each day once.
  for (const auto& known : DailyWinDateList) {
    if (known == date) return false;
  }
  DailyWinDateList.push_back(date);
  return true;
}

// The reference is writable and is how a day's result gets set. Merely asking for an unseen day
// adds an entry that the next SaveData stores. Rebuild, Initialize and ResetInstance clear or
// destroy the table, so the reference must not be kept across them.
std::int32_t& AppStatisticsData::GetDailyDayDictionary(std::int64_t tick) {
  return DailyDayDictionary.GetOrAdd(tick, 0);
}

// A raw tick finds the same entry only if it equals what DateTicks gives for that day.
std::int32_t& AppStatisticsData::GetDailyDayDictionary(const DateTime& date) {
  return GetDailyDayDictionary(date.DateTicks());
}

std::int32_t& AppStatisticsData::GetDailyMonthDailyInfoDic(const std::string& key) {
  return DailyMonthDailyInfoDic.GetOrAdd(key, 0);
}

std::int32_t& AppStatisticsData::GetDailyMonthDailyInfoDic(const DateTime& date) {
  return GetDailyMonthDailyInfoDic(MonthKey(date));
}

// The month is not padded: January 2024 gives "20241" and December 2024 gives "202412". Padding it
// would miss the entries already stored.
std::string AppStatisticsData::MonthKey(const DateTime& date) {
  return std::to_string(date.Year()) + std::to_string(date.Month());
}

void AppStatisticsData::PrintTask() const {
  std::string line = "current task: " + std::to_string(TaskCurrentIndex) +
                     ", process:" + std::to_string(TaskProcessCurrent) +
                     ", daily:" + std::to_string(DailyGameCount);
  // An empty std::function tests false here; calling it would throw. A task the lookup does not
  // know is logged without a target. Task 2 with process 1, daily 3 and target 5 ends in
  // "daily:3,target count:5".
  if (const auto& lookup = TaskLookup()) {
    if (const auto target = lookup(TaskCurrentIndex))
      line += ",target count:" + std::to_string(*target);
  }
  Log(line);
}

void AppStatisticsData::SetTaskTargetLookup(TaskTargetLookup lookup) {
  // Replaces any earlier lookup, and an empty function switches the target off. Whatever the
  // lookup captures must live until it is replaced.
  TaskLookup() = std::move(lookup);
}

std::optional<std::size_t> AppStatisticsData::ModeSlot(std::int32_t mode) {
  // Keeps the index inside the four-element arrays: mode 1 gives slot 0, mode 4 gives slot 3, and
  // 0 or 5 gives nothing. Mode 3 passes as well.
  if (mode < 1 || mode > 4) return std::nullopt;
  return static_cast<std::size_t>(mode - 1);
}

}  // namespace tessaly
