#pragma once
// Builds small prepared tables from short card words: "9S" is the nine of spades face up,
// "#9S" face down; A, J, Q, K for the court cards; suits S, H, C, D.

#include <array>
#include <string>
#include <vector>

#include "records/CardReStart.h"
#include "game/engine/SpiderTable.h"

namespace tessaly::test {

struct TableSetup {
  std::array<std::string, 10> columns;
  std::string stock;       // bottom card first, all face down
  int collectedSuits = 0;  // complete spade suits already collected
};

CardReStart ParseWord(const std::string& word, bool* faceDown = nullptr);

// A table with the given columns, movable runs computed.
SpiderTable MakeTable(const TableSetup& setup);

// Column c as words ("#9S 8S"), for readable expectations.
std::string ColumnText(const SpiderTable& table, int c);

// Picks up column c from index i as a press on that card would.
bool PickUp(SpiderTable& table, int column, int index);

}  // namespace tessaly::test
