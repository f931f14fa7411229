#pragma once
// The solver's own compact table: ten columns of byte cards with their face-down counts, the
// rest of the stock, and the number of rows dealt. Actions are applied and reverted in place
// so that a search needs a single position; suits are collected as the rules say.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/Action.h"
#include "solver/Deck.h"
#include "solver/ScoreWeights.h"

namespace tessaly::solver {

class Position {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  using Row = std::array<Card, kColumns>;

 private:
  // What the score counts in one column.
  struct Features {
    std::int16_t empty, faceDown, runSquares, unsuited, broken, suited;
  };

 public:

  // What Apply changed, so that Revert can restore it exactly.
  struct Undo {
    Action action;
    bool flippedSource = false;
    std::uint16_t collectedMask = 0;  // columns that collected a suit
    std::uint16_t flippedMask = 0;    // of those, columns whose new exposed card turned up
    std::array<std::uint8_t, kColumns> collectedSuit{};
    // A move's two columns as they were, so that Revert need not recompute them.
    struct Derived {
      std::uint64_t hash;
      std::uint64_t chain;
      Features features;
      std::uint8_t run;
    };
    std::array<Derived, 2> derived{};
  };

  Position() = default;
  // Deal-list entry that the opening deal puts at `index` of `column` (0 is the bottom card).
  static constexpr int OpeningEntry(int column, int index) { return 103 - (10 * index + column); }
  // Deal-list entry that the opening deal turns up as the exposed card of `column`.
  static constexpr int ExposedEntry(int column) {
    return OpeningEntry(column, column < 4 ? 5 : 4);
  }
  // The table after the opening deal of a deal list in stock order.
  static Position FromDeal(const DealList& deal);
  // A table built by hand: each column bottom card first with its face-down count, and the
  // rows still in the stock in the order they will be dealt.
  static Position FromColumns(const std::vector<std::vector<Card>>& columns,
                              const std::vector<int>& faceDown, const std::vector<Row>& rows);

  int Length(int column) const { return columns_[column].length; }
  int FaceDown(int column) const { return columns_[column].down; }
  Card At(int column, int index) const { return Card{columns_[column].cards[index]}; }
  // Cards in the column's movable run (face up, one suit, descending by one).
  int RunLength(int column) const { return columns_[column].run; }
  int RowsLeft() const { return rowsLeft_; }
  int Collected() const { return collected_; }
  bool IsWon() const;
  // How many suits the cards still on the table and in the stock belong to.
  int SuitsInPlay() const;

  // Whether a row may be dealt now: stock not empty, and no empty column unless every other
  // column is one movable run (or with unlimited dealing, whatever the columns hold).
  bool CanDeal() const;
  // The player's unlimited-dealing setting: rows may be dealt over empty columns.
  void SetUnlimitedDealing(bool on) { unlimitedDealing_ = on; }
  bool UnlimitedDealing() const { return unlimitedDealing_; }
  bool IsLegal(const Action& action) const;
  // Every legal action. With `prune`, actions that only lead to a column permutation of
  // another action's result are left out (possible once the stock is empty). With
  // `focused`, also the actions that rarely help a win: splitting a run onto a card of
  // another suit, and a whole column into an empty one; a search over these alone cannot
  // prove a loss.
  void LegalActions(std::vector<Action>& out, bool prune, bool focused = false) const;

  // Applies a legal action, collecting completed suits and turning up exposed cards.
  Undo Apply(const Action& action);
  void Revert(const Undo& undo);

  // Appends the parts that change during play (face-up cards, face-down counts, rows left).
  void Pack(std::vector<std::uint8_t>& out) const;
  // Restores a packed position of the same game; face-down cards come from `origin`, where
  // they still lie since they never move.
  void Unpack(const std::uint8_t* packed, const Position& origin);

  // Every card where it lies (face-down ones too), the rows left and the dealing rule:
  // equal exactly when two positions are the same table, whichever game they came from.
  std::string Identity() const;

  // Hash of the position; columns count as a set once the stock is empty.
  std::uint64_t Hash() const;
  // Heuristic value for ordering the search: higher is closer to a win.
  int Score(const ScoreWeights& weights) const;

 private:
  static constexpr int kMaxColumn = 104;
  struct Column {
    std::uint8_t length = 0;
    std::uint8_t down = 0;
    std::uint8_t run = 0;
    std::array<std::uint8_t, kMaxColumn> cards{};
  };

  void Refresh(int column);
  // Brings the column's derived values up to date after a run was laid on it from `from` on.
  void Append(int column, int from);
  // The same after its bottom `count` cards left (the card now exposed was already face up).
  void Detach(int column, int count);
  void CollectIfComplete(int column, Undo& undo);
  void UncollectAndUnflip(int column, const Undo& undo);
  void TurnUpExposed(int column, bool& flipped);
  Card StockCard(int row, int column) const { return stock_[row * kColumns + column]; }

  std::array<Column, kColumns> columns_{};
  std::array<Card, kRows * kColumns> stock_{};  // row r, column c at r*10 + c, in deal order
  int rowsLeft_ = 0;
  int collected_ = 0;
  bool unlimitedDealing_ = false;
  std::array<std::uint64_t, kColumns> columnHash_{};
  std::array<std::uint64_t, kColumns> chain_{};  // the column hash before its final mix
  std::array<Features, kColumns> features_{};
  void Restore(int column, const Undo::Derived& derived);
};

}  // namespace tessaly::solver
