#pragma once
// The figures of a won game as the win panel shows them: the final score with its time
// bonus, the mode's best values with a mark for each one this game has just set, and the
// texts of the six value labels. Also the daily check of the rate prompt.

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly {

class APPGlobalSetting;
class AppGameData;
class AppStatisticsData;

struct WinMarks {
  bool score = false;
  bool time = false;
  bool moves = false;
};

struct WinFigures {
  std::int32_t yourScore = 0, bestScore = 0;
  std::int32_t yourTime = 0, bestTime = 0;  // whole seconds
  std::int32_t yourMoves = 0, bestMoves = 0;
  WinMarks marks;
  // Clock texts of the two times ("mm:ss", "hh:mm:ss" once there are hours).
  std::string YourTimeText() const;
  std::string BestTimeText() const;
};

namespace WinRecords {

// The time bonus: 700000 div the whole seconds played; nothing for 0 s (or a broken clock).
std::int32_t TimeBonus(std::int32_t totalSeconds);
// Adds the time bonus to the game's score, sets the mode's best values where this game beat
// them and counts the streak. Runs once per win, when it is counted. addScore adds the
// bonus where the score is kept (the table's counter); empty: straight into the record.
WinFigures SettleWin(AppGameData& progress, AppStatisticsData& statistics,
                     const std::function<void(int bonus)>& addScore = {});
// Counts the won game among the mode's wins, then settles it (SettleWin).
WinFigures CountWin(AppGameData& progress, AppStatisticsData& statistics,
                    const std::function<void(int bonus)>& addScore = {});
// The figures of the game as they stand, without changing anything (a panel laid out again).
WinFigures Figures(const AppGameData& progress, const AppStatisticsData& statistics, WinMarks marks);
// The rate prompt comes with every third win overall, once a day, until the player has
// rated; when it is due, the day's flag is set.
bool TakeRatePromptTurn(const APPGlobalSetting& settings, AppGameData& progress,
                        const AppStatisticsData& statistics);

}  // namespace WinRecords

}  // namespace tessaly
