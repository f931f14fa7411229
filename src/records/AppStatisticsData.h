#pragma once
// Lifetime counts of the player: games and wins per mode, best score, time and moves, daily
// challenge results by day and month, task progress, theme package versions, guide state,
// orientation and opening streaks. One process-wide record stored under "AppStatisticsData";
// its lookup tables live in memory and are stored as texts, rebuilt when the record loads.

#include "records/DateTime.h"
#include "records/OrderedTable.h"
#include "records/XmlFieldTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class AppStatisticsData {
 public:
  static constexpr const char* XmlName = "AppStatisticsData";
  static constexpr const char* PreferenceKey = "AppStatisticsData";
  using ModeArray = std::array<std::int32_t, 4>;  // indexed by mode (suits) minus 1

  // Stored, in stored order.
  std::int32_t LaunchContinueCount = 0;
  std::int32_t LaunchTotalCount = 0;
  std::vector<std::string> DailyPlayDateCountList;
  std::vector<std::string> DailyWinDateList;  // "yyyyMMdd", each once
  ModeArray CardPlayCount{};
  ModeArray CardWinCount{};
  ModeArray CardHighScore{};
  ModeArray CardShortTime{};  // 0: none yet
  ModeArray CardMinStep{};    // 0: none yet
  ModeArray CardWinStreak{};
  bool NeedGuide = false;
  bool OlderPlayer = false;
  bool ShowGuide = false;
  std::int32_t GuideIndex = 0;
  std::optional<std::string> DailyDaySaveData;
  std::optional<std::string> DailyMonthSaveData;
  std::optional<std::string> DailyDayGameModeSaveData;
  std::optional<std::string> ThemeDownloadSaveData;
  std::int32_t ScreenOrientation = 0;
  std::int32_t TaskCurrentIndex = 0;
  std::int32_t TaskProcessCurrent = 0;
  std::optional<std::string> TaskFinishSaveData;
  bool NotifySet = false;
  std::int32_t DailyGameCount = 0;

  // In memory only; stored through the texts above at each SaveData.
  OrderedTable<std::int64_t, std::int32_t> DailyDayDictionary;          // day ticks -> 0, 1 or 2
  OrderedTable<std::string, std::int32_t> DailyMonthDailyInfoDic;       // "yyyyM" -> completions
  OrderedTable<std::int64_t, std::int32_t> DailyDayGameModeDictionary;  // reserved
  OrderedTable<std::int32_t, std::int32_t> ThemeDownloadDic;            // location -> version
  OrderedTable<std::int32_t, std::string> TaskDateDictionary;           // task -> "y.M.d"

  bool operator==(const AppStatisticsData&) const = default;
  static const XmlFieldTable<AppStatisticsData>& XmlFields();

  // The process-wide record, loaded (or created fresh) on first use.
  static AppStatisticsData& Instance();
  // Forgets the loaded record so the next Instance loads again (tests, a rebound store).
  static void ResetInstance();
  // A record for a player with nothing stored: constructed, then Initialize.
  static AppStatisticsData CreateFresh();
  // After loading: every table from its text. Damaged entries are skipped and logged.
  void Rebuild();
  // Clears everything a new player starts without (per-mode counts, daily and task data).
  void Initialize();
  // Writes the tables into their texts, then stores the record; false when nothing was stored.
  bool SaveData();
  // Writes the five table texts from the tables.
  void PrepareTexts();

  // Every per-mode array back to four zeros.
  void ResetPlayerData();
  std::int32_t CalcTotalPlay() const;
  std::int32_t CalcWinCount() const;
  // Count one game started, won, or one more in the streak, in the current game's mode slot
  // (the progress record's GameScoreMode).
  void RecordPlayCount();
  void RecordWinCount();
  void RecordWinStreak();
  void ClearWinStreak();
  // The same for an explicit mode (1, 2 or 4 suits); a mode outside 1 to 4 is logged and ignored.
  void RecordPlayCount(std::int32_t mode);
  void RecordWinCount(std::int32_t mode);
  void RecordWinStreak(std::int32_t mode);
  void ClearWinStreak(std::int32_t mode);
  // Adds a won daily date ("yyyyMMdd"); false when it was already there.
  bool RecordNewDailyWinDate(const std::string& date);
  // The day table's value for a day, adding 0 for a day not seen yet.
  std::int32_t& GetDailyDayDictionary(std::int64_t tick);
  std::int32_t& GetDailyDayDictionary(const DateTime& date);
  // The month table's value, adding 0 for a month not seen yet; the date form uses "{year}{month}".
  std::int32_t& GetDailyMonthDailyInfoDic(const std::string& key);
  std::int32_t& GetDailyMonthDailyInfoDic(const DateTime& date);
  static std::string MonthKey(const DateTime& date);
  // Logs the current task, with its target count when the task lookup knows it.
  void PrintTask() const;
  // Lets the server configuration answer PrintTask's question "target count of task i".
  using TaskTargetLookup = std::function<std::optional<std::int32_t>(std::int32_t taskIndex)>;
  static void SetTaskTargetLookup(TaskTargetLookup lookup);

  // Mode slot of a mode, or nothing outside 1 to 4.
  static std::optional<std::size_t> ModeSlot(std::int32_t mode);
};

}  // namespace tessaly
