#pragma once
// Where a game stands: waiting for its opening deal, in play, won, or none running. The
// values are stored in the progress record, so their numbers never change.

#include <cstdint>

namespace tessaly {

enum class GameStatus : std::int32_t { Start = 0, Playing = 1, LevelClear = 2, Pause = 3, Win = 4 };

// "Start", "Playing", "LevelClear", "Pause" or "Win".
const char* GameStatusName(GameStatus status);

}  // namespace tessaly
