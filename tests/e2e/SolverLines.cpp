/*
 * Draws deals from a seeded generator, has the solver process find a line for each, and turns that
 * line into driver text. Solve fills the actions of the deals that SeededDeals left empty, and
 * DragScript replays them through one LinePlayer. The player's table must make each move the game
 * makes, because card names depend on where every card lies at that moment.
 */
#include "SolverLines.h"

#include <random>
#include <sstream>

#include "game/engine/DealText.h"
#include "game/engine/Deck.h"

namespace tessaly::test {

std::vector<SolvedDeal> SeededDeals(unsigned seed, const std::vector<int>& modes, int perMode) {
  std::mt19937 generator(seed);
  // The distribution includes both ends, so upper - 1 keeps the result below upper: 104 gives 0 to
  // 103. The generator is captured by reference, so each deal continues its sequence; a copy could
  // repeat numbers.
  Deck::RandomInt random = [&generator](int upper) {
    return std::uniform_int_distribution<int>(0, upper - 1)(generator);
  };
  std::vector<SolvedDeal> deals;
  for (int mode : modes) {
    for (int k = 0; k < perMode; ++k) deals.push_back({mode, Deck::RandomDeal(mode, random), {}});
  }
  return deals;
}

void Solve(const BinaryRun& run, std::vector<SolvedDeal>& deals) {
  std::string texts;
  for (const SolvedDeal& d : deals) texts += DealText::Format(d.deal) + "\n";
  run.Write("deals.txt", texts);
  run.Spawn({TESSALY_SOLVER, "--time", "0", "--nodes", "500000", "--threads", "2", "--solution",
             run.Path("deals.txt").string()},
            "solutions.txt");
  std::istringstream in(run.Read("solutions.txt"));
  // Counts the verdicts read so far. Results are matched to deals by position alone, so the solver
  // has to answer in the order of the input file.
  std::size_t deal = 0;
  bool inLine = false;
  for (std::string line; std::getline(in, line);) {
    // Tested before the plain ": " below, which a winnable verdict contains too and which would
    // skip the deal.
    if (line.find(": winnable") != std::string::npos) {
      inLine = true;
    } else if (line.find(": ") != std::string::npos) {
      ++deal;  // not winnable, undecided or invalid: no line
    } else if (line == "end") {
      inLine = false;
      ++deal;
    } else if (inLine && deal < deals.size()) {
      deals[deal].actions.push_back(line);
    }
  }
}

namespace {

// The driver's name for card index of a column: its name, and "#n" when n - 1 cards of that
// name come before it counting columns 0 to 9, bottom card first.
std::string TargetName(const SpiderTable& table, int column, int index) {
  const std::string name = table.Card(table.Column(column)[static_cast<std::size_t>(index)]).Name();
  int seen = 0;
  for (int c = 0; c <= column; ++c) {
    const auto& cards = table.Column(c);
    // In the card's own column only the cards beneath it count. With two of the same name in
    // earlier columns and one beneath, seen is 3 and the name ends in "#4".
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

}  // namespace

LinePlayer::LinePlayer(const std::vector<CardReStart>& deal) {
  table_.Init104CardsForRestart(deal);
  table_.Deal54Cards();
  table_.EndOpeningDeal();
}

std::string LinePlayer::Next(const std::string& action, bool* collected) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  std::ostringstream script;
  if (verb == "deal") {
    table_.DealRow();
    script << "tap stock\nwait 1s\n";
  } else {
    int from = 0, to = 0, count = 0;
    words >> from >> to >> count;
    // The run is the top count cards: 3 from a column of 10 start at index 7. The drag line is
    // written before the table moves, while the card still has its old place.
    const int index = static_cast<int>(table_.Column(from).size()) - count;
    script << "drag " << TargetName(table_, from, index) << " to column " << to << "\n";
    table_.SetSelectedCardColumn(from);
    table_.RefreshSelected(index);
    table_.CardsFromSelectedToPlayPool(to, false);
    table_.CheckLastCard(from);
  }
  const bool suit = CollectSuits(table_);
  if (collected) *collected = suit;
  return script.str();
}

std::string DragScript(const SolvedDeal& solved) {
  LinePlayer player(solved.deal);
  std::string script = "wait 3s\n";
  for (const std::string& action : solved.actions) {
    bool collected = false;
    script += player.Next(action, &collected);
    // A dropped run glides home; a suit that leaves holds input while it flies.
    script += collected ? "wait 2s\n" : action == "deal" ? "" : "wait 0.5s\n";
  }
  return script + "wait 2s\n";
}

}  // namespace tessaly::test
