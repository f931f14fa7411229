#pragma once
// Seeded random deals, their winning lines from the solver (on a node budget, so the same
// on every machine), and those lines as driver scripts of drags and stock taps.

#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "game/engine/SpiderTable.h"
#include "records/CardReStart.h"

namespace tessaly::test {

struct SolvedDeal {
  int mode;
  std::vector<CardReStart> deal;
  std::vector<std::string> actions;  // "move FROM TO COUNT" or "deal"; empty when not won
};

// perMode deals of each of the modes, drawn from a generator with this seed.
std::vector<SolvedDeal> SeededDeals(unsigned seed, const std::vector<int>& modes, int perMode);

// Solves every deal in one solver run and fills in the lines.
void Solve(const BinaryRun& run, std::vector<SolvedDeal>& deals);

// Follows a line on an engine table, to name each dragged card as the driver finds it.
class LinePlayer {
 public:
  explicit LinePlayer(const std::vector<CardReStart>& deal);
  // The driver lines of one action with the waits the table's animations need; collected
  // tells whether the action sent a suit to the collection.
  std::string Next(const std::string& action, bool* collected = nullptr);
  const SpiderTable& Table() const { return table_; }

 private:
  SpiderTable table_;
};

// The whole line, from the opening deal to the settled win.
std::string DragScript(const SolvedDeal& solved);

}  // namespace tessaly::test
