#pragma once
// Names of where a game stands (the status itself is stored in the progress record).

#include "records/GameStatus.h"

namespace tessaly {

// "Start", "Playing", "LevelClear", "Pause" or "Win".
const char* GameStatusName(GameStatus status);

}  // namespace tessaly
