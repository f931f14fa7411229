/*
 * Settles a won game: adds the time bonus, compares the result with the mode's best values and
 * returns both as one set of figures. CountWin records the win and passes on to SettleWin, which
 * changes the records and lets Figures read them back. The rate prompt check is separate and works
 * from the total of wins.
 */
#include "game/celebration/WinRecords.h"

#include <algorithm>
#include <cstdint>

#include "game/engine/PlayTimeText.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {

namespace {

std::string ClockText(std::int32_t seconds) { return CalculatePlayTime(static_cast<float>(seconds), false); }

}  // namespace

std::string WinFigures::YourTimeText() const { return ClockText(yourTime); }
std::string WinFigures::BestTimeText() const { return ClockText(bestTime); }

namespace WinRecords {

// Whole division drops the rest: 180 seconds give 3888, and more than 700000 seconds give 0.
std::int32_t TimeBonus(std::int32_t totalSeconds) { return totalSeconds > 0 ? 700000 / totalSeconds : 0; }

WinFigures SettleWin(AppGameData& progress, AppStatisticsData& statistics,
                     const std::function<void(int bonus)>& addScore) {
  progress.GameContinue = false;
  const std::int32_t bonus = TimeBonus(progress.GameTotalTime);
  if (addScore) {
    // The comparisons below read progress.GameScore, so addScore must have brought the record up
    // to date when it returns.
    addScore(bonus);
  } else {
    // The sum is formed in 64 bits and capped, as a 32-bit one could overflow: 2147483000 + 3888
    // becomes 2147483647.
    const std::int64_t sum = std::int64_t{progress.GameScore} + bonus;
    progress.GameScore = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
  }
  WinMarks marks;
  // A mode without a slot has no best values and gets no marks, but its streak is still recorded.
  if (auto slot = AppStatisticsData::ModeSlot(progress.GameScoreMode)) {
    auto& score = statistics.CardHighScore[*slot];
    auto& moves = statistics.CardMinStep[*slot];
    auto& time = statistics.CardShortTime[*slot];
    // A tie is no new best: 500 against 500 leaves the record and the mark alone.
    if (score < progress.GameScore) {
      score = progress.GameScore;
      marks.score = true;
    }
    // Fewest moves and shortest time hold 0 until the mode's first win.
    if (moves == 0 || progress.GameStep < moves) {
      moves = progress.GameStep;
      marks.moves = true;
    }
    if (time == 0 || progress.GameTotalTime < time) {
      time = progress.GameTotalTime;
      marks.time = true;
    }
  }
  statistics.RecordWinStreak(progress.GameScoreMode);
  // Read after the updates, so the best values already include this win.
  return Figures(progress, statistics, marks);
}

WinFigures CountWin(AppGameData& progress, AppStatisticsData& statistics,
                    const std::function<void(int bonus)>& addScore) {
  // Only this path counts the win; a panel that settles for itself calls SettleWin directly.
  statistics.RecordWinCount(progress.GameScoreMode);
  return SettleWin(progress, statistics, addScore);
}

WinFigures Figures(const AppGameData& progress, const AppStatisticsData& statistics, WinMarks marks) {
  WinFigures figures;
  figures.yourScore = progress.GameScore;
  figures.yourTime = progress.GameTotalTime;
  figures.yourMoves = progress.GameStep;
  // Without a slot the best values stay 0.
  if (auto slot = AppStatisticsData::ModeSlot(progress.GameScoreMode)) {
    figures.bestScore = statistics.CardHighScore[*slot];
    figures.bestTime = statistics.CardShortTime[*slot];
    figures.bestMoves = statistics.CardMinStep[*slot];
  }
  figures.marks = marks;
  return figures;
}

bool TakeRatePromptTurn(const APPGlobalSetting& settings, AppGameData& progress,
                        const AppStatisticsData& statistics) {
  if (settings.RateUs || progress.TodayShowRateUs) return false;
  const std::int32_t wins = statistics.CalcWinCount();
  // Zero is ruled out separately because 0 % 3 is 0 too. With 3 wins the prompt is due, with 4 or
  // 5 it waits for the sixth.
  if (wins <= 0 || wins % 3 != 0) return false;
  progress.TodayShowRateUs = true;
  return true;
}

}  // namespace WinRecords

}  // namespace tessaly
