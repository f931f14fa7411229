#pragma once
// The running game in the progress record and back: the table's twelve card lists (stock,
// ten columns, collection) with where each card was drawn, and the undo list. Plain
// functions over the record and the table state; the page makes the pictures.

#include <functional>
#include <string>

#include "game/engine/SpiderTable.h"
#include "records/AppGameData.h"
#include "scene/Vec3.h"

namespace tessaly::SavedGame {

// Puts a stored record's counters right before the table plays from them: a mode other
// than 1, 2 or 4 becomes 1, a negative clock 0, and a missing clock text is rebuilt.
void CheckStoredProgress(AppGameData& record);

// Copies the table and its undo list into the record (not stored yet); drawnAt gives
// where a card is drawn.
void Write(const SpiderTable& table, const std::function<Vec3(int id)>& drawnAt,
           AppGameData& record);

// Rebuilds the table from the record's saved game, card ids in list order. Returns what
// is wrong with a damaged saved game (the table is then left empty), else an empty text.
std::string Read(const AppGameData& record, SpiderTable& table);

// The saved list of each card id, in the order Read numbers them.
std::vector<const CardOptions*> SavedCards(const AppGameData& record);

}  // namespace tessaly::SavedGame
