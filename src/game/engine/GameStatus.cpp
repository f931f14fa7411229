/*
 * Gives a game status its fixed English name; a value that matches no case gets "LevelClear", so
 * the result is never null.
 */
#include "game/engine/GameStatus.h"

namespace tessaly {

const char* GameStatusName(GameStatus status) {
  switch (status) {
    case GameStatus::Start:
      return "Start";
    case GameStatus::Playing:
      return "Playing";
    case GameStatus::LevelClear:
      return "LevelClear";
    case GameStatus::Pause:
      return "Pause";
    case GameStatus::Win:
      return "Win";
  }
  return "LevelClear";
}

}  // namespace tessaly
