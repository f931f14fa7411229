#pragma once
// The win celebration on the game table: the fountain plays with the table's collected cards
// and aims at its stock and collection, and the celebration's steps reach the table, the
// rotation lock and the popup queue.

#include "game/celebration/WinCelebration.h"
#include "game/celebration/fountains/FountainStage.h"

namespace tessaly {

class NewGamePage;

// The collected cards and the table's places as the table stands now, in the animation
// layer's frame; cards lent to a fountain go back to the collection, hidden.
FountainStage TableFountainStage(NewGamePage& page);
// Every hook of the celebration wired to the table, the panels and the resources.
WinCelebration::Hooks TableWinHooks(NewGamePage& page);

}  // namespace tessaly
