#pragma once
// What each event is worth on the score. Moves and row deals score nothing; the score has
// no lower bound.

namespace tessaly::ScoreRules {

constexpr int TurnUp = 10;          // a face-down exposed card turned face up
constexpr int Collect = 130;        // a suit collected
constexpr int Undo = -5;            // every accepted undo press
constexpr int UndoCollect = -130;   // the undone step was a collection
constexpr int UndoTurnBack = -10;   // undo turned a card face down again
constexpr int UndoRowDeal = -100;   // the undone step was a row deal...
constexpr int UndoRowDealBack = 5;  // ...which then gives the press cost back

}  // namespace tessaly::ScoreRules
