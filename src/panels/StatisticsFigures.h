#pragma once
// The lifetime figures of one game mode as the statistics page shows them. A game on the
// table counts as played from its start, so while it is being played it is taken out of the
// lost games; the win rate is of finished games only and reads 0 % before the first one.

#include <cstdint>
#include <string>

namespace tessaly {

class AppGameData;
class AppStatisticsData;

struct StatisticsFigures {
  std::int32_t played = 0;  // games started, the one on the table included
  std::int32_t won = 0;
  std::int32_t lost = 0;    // finished games not won (never below 0)
  std::int32_t winRate = 0; // whole percent of won over won + lost, 0 when none finished
  std::int32_t bestScore = 0;
  std::int32_t shortestSeconds = 0;
  std::int32_t fewestMoves = 0;
  std::int32_t streak = 0;

  // The figures of a mode (1, 2 or 4 suits) from the records.
  static StatisticsFigures Of(const AppStatisticsData& statistics, const AppGameData& progress,
                              std::int32_t mode);
  // "4 (44%)", or the count alone while no game of the mode has finished.
  std::string WonText() const;
  // "00:00" without a win; hours in front from an hour on.
  std::string ShortestTimeText() const;

  // Clears the per-mode figures. A game being played stays counted as one game started of
  // its mode, so it neither turns into a lost game nor leaves more wins than games.
  static void Reset(AppStatisticsData& statistics, const AppGameData& progress);
};

}  // namespace tessaly
