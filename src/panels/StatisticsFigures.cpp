/*
 * Derives the figures of one mode from the stored counters and the game in progress. Of reads both
 * records and changes neither, while Reset writes to the statistics but leaves saving to its
 * caller. Negative counters are read as zero.
 */
#include "panels/StatisticsFigures.h"

#include <algorithm>
#include <cmath>

#include "game/engine/PlayTimeText.h"
#include "language/LanguageService.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {

namespace {

bool PlayingMode(const AppGameData& progress, std::int32_t mode) {
  return progress.Status == GameStatus::Playing && progress.GameScoreMode == mode;
}

}  // namespace

StatisticsFigures StatisticsFigures::Of(const AppStatisticsData& statistics,
                                        const AppGameData& progress, std::int32_t mode) {
  StatisticsFigures figures;
  const auto slot = AppStatisticsData::ModeSlot(mode);
  // An unknown mode gives all zeros instead of indexing the arrays.
  if (!slot) return figures;
  const std::size_t k = *slot;
  figures.played = std::max(0, statistics.CardPlayCount[k]);
  figures.won = std::max(0, statistics.CardWinCount[k]);
  std::int64_t lost = std::int64_t{figures.played} - figures.won;
  // With 10 played, 4 won and one of the 10 still running in this mode, lost is 10 - 4 - 1 = 5;
  // the rate is then 100 * 4 / 9, rounded to 44.
  if (PlayingMode(progress, mode)) --lost;
  figures.lost = static_cast<std::int32_t>(std::max<std::int64_t>(0, lost));
  const std::int64_t finished = std::int64_t{figures.won} + figures.lost;
  if (finished > 0) {
    figures.winRate = static_cast<std::int32_t>(std::lround(100.0 * figures.won / static_cast<double>(finished)));
  }
  figures.bestScore = std::max(0, statistics.CardHighScore[k]);
  figures.shortestSeconds = std::max(0, statistics.CardShortTime[k]);
  figures.fewestMoves = std::max(0, statistics.CardMinStep[k]);
  figures.streak = std::max(0, statistics.CardWinStreak[k]);
  return figures;
}

std::string StatisticsFigures::WonText() const {
  if (won + lost == 0) return std::to_string(won);
  return LanguageService::Instance().FormatFromFile(
      "UI", "Statistics.WinRate", "{0} ({1}%)", {std::to_string(won), std::to_string(winRate)});
}

std::string StatisticsFigures::ShortestTimeText() const {
  return CalculatePlayTime(static_cast<float>(shortestSeconds), false);
}

void StatisticsFigures::Reset(AppStatisticsData& statistics, const AppGameData& progress) {
  statistics.ResetPlayerData();
  if (progress.Status != GameStatus::Playing) return;
  if (const auto slot = AppStatisticsData::ModeSlot(progress.GameScoreMode)) {
    // Of takes the running game off again, so lost reads 1 - 0 - 1 = 0; a later win gives 1 played
    // and 1 won.
    statistics.CardPlayCount[*slot] = 1;
  }
}

}  // namespace tessaly
