// Random one-suit and two-suit deals, each played through the game binary by the solver's
// winning line as drags and stock taps: every one reaches the win, and the game-over panel
// never opens on the way (a dead-end test that misses a move would open it).

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "BinaryRun.h"
#include "game/engine/DealText.h"
#include "game/engine/Deck.h"
#include "game/engine/SpiderTable.h"

namespace tessaly {
namespace {

using test::BinaryRun;

struct SolvedDeal {
  int mode;
  std::vector<CardReStart> deal;
  std::vector<std::string> actions;  // "move FROM TO COUNT" or "deal"
};

// Six deals of each mode from a fixed seed, so every run plays the same games.
std::vector<SolvedDeal> SeededDeals() {
  std::mt19937 generator(20261224);
  Deck::RandomInt random = [&generator](int upper) {
    return std::uniform_int_distribution<int>(0, upper - 1)(generator);
  };
  std::vector<SolvedDeal> deals;
  for (int mode : {1, 2}) {
    for (int k = 0; k < 6; ++k) deals.push_back({mode, Deck::RandomDeal(mode, random), {}});
  }
  return deals;
}

// Solves every deal in one solver run on a node budget (the same answer on any machine) and
// fills in the lines; a deal the budget does not decide keeps no actions.
void Solve(const BinaryRun& run, std::vector<SolvedDeal>& deals) {
  std::string texts;
  for (const SolvedDeal& d : deals) texts += DealText::Format(d.deal) + "\n";
  run.Write("deals.txt", texts);
  ASSERT_EQ(run.Spawn({TESSALY_SOLVER, "--time", "0", "--nodes", "500000", "--threads", "2",
                       "--solution", run.Path("deals.txt").string()},
                      "solutions.txt"),
            0)
      << run.Read("solutions.txt");
  std::istringstream in(run.Read("solutions.txt"));
  std::size_t deal = 0;
  bool inLine = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find(": winnable") != std::string::npos) {
      inLine = true;
      continue;
    }
    if (line.find(": ") != std::string::npos) {
      ++deal;  // not winnable or undecided: no line
      continue;
    }
    if (line == "end") {
      inLine = false;
      ++deal;
    } else if (inLine && deal < deals.size()) {
      deals[deal].actions.push_back(line);
    }
  }
}

// A driver name for card id on the table: its name, and "#n" when n − 1 cards of that name
// come before it counting columns 0 to 9, bottom card first.
std::string TargetName(const SpiderTable& table, int column, int index) {
  const std::string name = table.Card(table.Column(column)[static_cast<std::size_t>(index)]).Name();
  int seen = 0;
  for (int c = 0; c <= column; ++c) {
    const auto& cards = table.Column(c);
    const int end = c == column ? index : static_cast<int>(cards.size());
    for (int i = 0; i < end; ++i) {
      if (table.Card(cards[static_cast<std::size_t>(i)]).Name() == name) ++seen;
    }
  }
  return seen ? name + "#" + std::to_string(seen + 1) : name;
}

// Collects every completed suit as the game does; true when one went.
bool CollectSuits(SpiderTable& table) {
  bool any = false;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (!table.IsCompleteSuit(c)) continue;
    table.CollectCard(c);
    table.CheckLastCard(c);
    any = true;
  }
  return any;
}

// The solver's line as a driver script: the line is followed on an engine table to name
// each dragged card as the driver finds it, with the waits the table's animations need.
std::string DragScript(const SolvedDeal& solved) {
  SpiderTable table;
  table.Init104CardsForRestart(solved.deal);
  table.Deal54Cards();
  table.EndOpeningDeal();
  std::ostringstream script;
  script << "wait 3s\n";
  for (const std::string& action : solved.actions) {
    std::istringstream words(action);
    std::string verb;
    words >> verb;
    if (verb == "deal") {
      table.DealRow();
      script << "tap stock\nwait 1s\n";
    } else {
      int from = 0, to = 0, count = 0;
      words >> from >> to >> count;
      const int index = static_cast<int>(table.Column(from).size()) - count;
      script << "drag " << TargetName(table, from, index) << " to column " << to << "\nwait 0.5s\n";
      table.SetSelectedCardColumn(from);
      table.RefreshSelected(index);
      table.CardsFromSelectedToPlayPool(to, false);
      table.CheckLastCard(from);
    }
    // A suit that leaves holds the table's input while it flies to the collection.
    if (CollectSuits(table)) script << "wait 1.5s\n";
  }
  script << "wait 2s\ndump won.json\n";
  return script.str();
}

TEST(SolverLineRunTest, RandomDealsPlayedByTheSolversLineReachTheWinWithNoDeadEnd) {
  BinaryRun run("solver-line");
  std::vector<SolvedDeal> deals = SeededDeals();
  Solve(run, deals);
  for (std::size_t k = 0; k < deals.size(); ++k) {
    const SolvedDeal& solved = deals[k];
    SCOPED_TRACE("deal " + std::to_string(k) + " of mode " + std::to_string(solved.mode));
    ASSERT_FALSE(solved.actions.empty()) << "the solver did not win this deal within its budget";
    run.Write("deal.txt", DealText::Format(solved.deal));
    std::string script = DragScript(solved);
    const std::string dump = run.Path("won.json").string();
    script.replace(script.find("won.json"), 8, dump);
    std::filesystem::remove(dump);
    ASSERT_EQ(run.Game(script, {"--deal", run.Path("deal.txt").string(), "--mode",
                                std::to_string(solved.mode)}),
              0)
        << run.Read("game.log");
    const nlohmann::json won = run.Json("won.json");
    EXPECT_EQ(won["collected"].size(), 104u);
    EXPECT_EQ(won["status"], "Win");
    EXPECT_EQ(run.Read("game.log").find("game-over panel opens"), std::string::npos)
        << "the game called a winnable position lost";
  }
}

}  // namespace
}  // namespace tessaly
