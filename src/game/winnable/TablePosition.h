#pragma once
// The game's table as the solver sees it, and the undo button's step on a plain table, so
// that positions further back on the undo list can be looked at without touching the one
// on screen.
//
// The solver is given every card where it lies, face-down ones included: the game dealt
// them and holds them, and "winnable" is meant for this very deal, not for any deal that
// shows the same face-up cards.

#include "game/engine/HintCardObj.h"
#include "game/engine/SpiderTable.h"
#include "solver/Action.h"
#include "solver/Position.h"

namespace tessaly::winnable {

// The position of the table: a picked-up run counts as still in its column, and a completed
// suit still waiting at the end of a column as collected, as the rules will collect it.
solver::Position ToSolverPosition(const SpiderTable& table, bool unlimitedDealing);

// One press of the undo button: the last step, and when it was a collection the steps that
// completed it. False (nothing changed) when the list is empty.
bool UndoOnePress(SpiderTable& table);

// The hint that shows a solver action on this table: a run to move, or the stock.
HintCardObj HintFor(const solver::Action& action, const SpiderTable& table);

}  // namespace tessaly::winnable
