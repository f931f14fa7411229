#pragma once
// The progress fields of the running game that the table reads and writes: status, mode,
// score, moves, time, the deal and the flags of how the game started. The page owns one;
// the progress record binds to the same names when it stores a game.

#include <string>
#include <vector>

#include "records/CardReStart.h"
#include "game/engine/GameStatus.h"

namespace tessaly {

struct TableProgress {
  GameStatus Status = GameStatus::LevelClear;
  int GameScoreMode = 1;
  int GameScore = 0;
  int GameStep = 0;
  int GameTotalTime = 0;
  std::string GameTimeShow = "00:00:00";
  bool StartPlayGame = false;
  bool GameContinue = false;
  bool GameReStart = false;
  bool GameWinDeal = false;
  bool IsDailyGame = false;
  std::vector<CardReStart> CardReStartList;

  // The reset that starts every new game; mode, game kind and the deal stay.
  void Intialize() {
    GameTotalTime = 0;
    GameContinue = false;
    GameReStart = false;
    GameStep = 0;
    GameScore = 0;
    Status = GameStatus::LevelClear;
    StartPlayGame = false;
    GameTimeShow = "00:00:00";
  }
};

}  // namespace tessaly
