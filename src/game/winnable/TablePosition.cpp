/*
 * Translates between the game's table and the solver: ToSolverPosition builds the position to
 * search, UndoOnePress steps a table back so that earlier positions can be built the same way, and
 * HintFor turns a solver action into the game's hint.
 */
#include "game/winnable/TablePosition.h"

#include <vector>

namespace tessaly::winnable {
namespace {

solver::Card ToCard(const CardData& card) {
  // The suit is carried over by its number, so both enums have to number the suits alike.
  return solver::Card::Make(static_cast<solver::Suit>(static_cast<int>(card.CardSuit)),
                            card.CardNumber);
}

// Reads upwards from the end of the column, where 1 must lie, to 13, all of one suit and face up.
bool EndsWithCompleteSuit(const std::vector<solver::Card>& column, int faceDown) {
  const int length = static_cast<int>(column.size());
  if (length - faceDown < 13) return false;
  for (int k = 0; k < 13; ++k) {
    const solver::Card card = column[static_cast<std::size_t>(length - 1 - k)];
    if (card.Number() != k + 1 || card.GetSuit() != column.back().GetSuit()) return false;
  }
  return true;
}

}  // namespace

solver::Position ToSolverPosition(const SpiderTable& table, bool unlimitedDealing) {
  std::vector<std::vector<solver::Card>> columns(SpiderTable::ColumnCount);
  std::vector<int> faceDown(SpiderTable::ColumnCount, 0);
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    std::vector<int> ids = table.Column(c);
    if (table.SelectionSource() == c) {
      ids.insert(ids.end(), table.SelectedCardsList.begin(), table.SelectedCardsList.end());
    }
    auto& column = columns[static_cast<std::size_t>(c)];
    int& down = faceDown[static_cast<std::size_t>(c)];
    for (int id : ids) {
      column.push_back(ToCard(table.Card(id)));
      // Counts only the unbroken face-down run from the start of the column: back, back, face up,
      // back gives 2.
      if (table.Card(id).IsBack && down == static_cast<int>(column.size()) - 1) ++down;
    }
    // The exposed card always lies face up for the solver: the rules turn it up.
    if (down > 0 && down == static_cast<int>(column.size())) --down;
    while (EndsWithCompleteSuit(column, down)) {
      column.resize(column.size() - 13);
      // Taking 13 cards from a column of 15 with 2 face down exposes a face-down card, so the
      // count drops to 1.
      if (down > 0 && down == static_cast<int>(column.size())) --down;
    }
  }
  const auto& stock = table.washedCardsList;
  std::vector<solver::Position::Row> rows(stock.size() / SpiderTable::ColumnCount);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(SpiderTable::ColumnCount); ++c) {
      // The stock is dealt from the end of its list: with 50 cards, row 0 takes indexes 49 down to
      // 40 and row 1 takes 39 to 30.
      rows[r][c] = ToCard(table.Card(stock[stock.size() - 1 - (10 * r + c)]));
    }
  }
  solver::Position position = solver::Position::FromColumns(columns, faceDown, rows);
  position.SetUnlimitedDealing(unlimitedDealing);
  return position;
}

bool UndoOnePress(SpiderTable& table) {
  if (table.UserStepList.empty()) return false;
  // A collection goes back with the step that completed it (a row deal may have completed
  // several suits: each goes back first).
  bool again = true;
  while (again && !table.UserStepList.empty()) {
    // A copy, because it is still read after the list has dropped the step.
    const UserStep step = table.UserStepList.back();
    table.UndoUserStep(step);
    table.PopUserStep();
    again = step.IsCollection();
  }
  return true;
}

HintCardObj HintFor(const solver::Action& action, const SpiderTable& table) {
  if (action.kind == solver::Action::Kind::Deal) return HintCardObj(-2, -1, -1);
  // The hint wants the index of the run's first card: 3 cards from a column of 9 start at 6.
  const int length = static_cast<int>(table.Column(action.from).size());
  return HintCardObj(action.from, action.to, length - action.count);
}

}  // namespace tessaly::winnable
