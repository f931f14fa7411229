#pragma once
// The state of one Spider table as plain data: ten columns (bottom card first), the stock
// (top card last), the collected suits, the picked-up run and the undo list, with the rules
// that change them. Every operation is instantaneous; the game page decides when each one
// runs and animates what it changed.

#include <array>
#include <string>
#include <vector>

#include "game/engine/CardData.h"
#include "records/CardReStart.h"
#include "game/engine/HintCardObj.h"
#include "records/UserStep.h"

namespace tessaly {

class SpiderTable {
 public:
  static constexpr int ColumnCount = 10;
  static constexpr int CardTotal = 104;
  static constexpr int OpeningDealCount = 54;

  // Cards by id; the lists below hold ids.
  std::vector<CardData> Cards;
  std::vector<int> washedCardsList;  // the stock, top card last
  std::array<std::vector<int>, ColumnCount> DealCardsTotalList;
  std::vector<int> CollectionCardsList;  // groups of 13, each ace first
  std::vector<int> SelectedCardsList;    // the picked-up run, top card first
  std::array<int, ColumnCount> CardListAbleToMoveNumber;
  std::vector<UserStep> UserStepList;
  int SelectedCardColumn = -2;
  int MoveCanCollect = -1;

  SpiderTable();

  // Forgets every card and empties every list.
  void ClearAllDataLists();
  // Creates one card per entry, face down, into the stock in entry order (entry 0 bottom).
  void Init104CardsForRestart(const std::vector<CardReStart>& deal);

  // A saved table's cards by list (suit, number and face of each) and its undo list.
  struct SavedLists {
    std::vector<CardData> stock;
    std::array<std::vector<CardData>, ColumnCount> columns;
    std::vector<CardData> collection;
    std::vector<UserStep> steps;
  };
  // Rebuilds the table from saved lists, card ids in list order: stock cards face down,
  // collected cards face up. Movable runs are left for the caller to work out.
  void RestoreSavedTable(SavedLists saved);
  void ClearUserSteps() { UserStepList.clear(); }
  // Forgets the last undo step (once it has been taken back).
  void PopUserStep();
  // Nothing is movable until the opening deal lands.
  void ResetMovableRuns() { CardListAbleToMoveNumber.fill(-1); }
  // The column a completing move left for collection (-1 when none), and forgets it.
  int TakeMoveCanCollect();
  void SetSelectedCardColumn(int column) { SelectedCardColumn = column; }

  CardData& Card(int id) { return Cards[static_cast<std::size_t>(id)]; }
  const CardData& Card(int id) const { return Cards[static_cast<std::size_t>(id)]; }
  const std::vector<int>& Column(int c) const { return DealCardsTotalList[static_cast<std::size_t>(c)]; }
  // The exposed card of a column, -1 when it is empty.
  int ExposedCard(int c) const;
  // The first card of a column's movable run, -1 when it is empty.
  int FirstMovableCard(int c) const;

  // --- opening deal -------------------------------------------------------------------
  struct DealtCard {
    int card;
    int column;
    int index;
    bool faceUp;
  };
  // Deals 54 cards from a full stock into the columns, in flight order; nothing otherwise.
  std::vector<DealtCard> Deal54Cards();
  // Only the exposed card of every column is movable once the opening deal lands.
  void EndOpeningDeal();

  // --- movable runs -------------------------------------------------------------------
  // Index where the column's movable run starts; -1 for an empty column.
  int ComputeMovableStart(int column) const;
  void RefreshOneColumnMask(int column);
  // Whether the card at index i of the column lies outside its movable run (grey tint).
  bool IsMasked(int column, int index) const;

  // --- rows from the stock -----------------------------------------------------------
  enum class RowDealCheck { Allowed, TooFewCards, EmptyColumn };
  RowDealCheck CanDealRow(bool unlimitedDealCard) const;
  // Deals the next ten cards, column 0 first, face up, and writes the undo step. Only
  // after CanDealRow allowed it. Returns the dealt cards by column.
  std::array<int, ColumnCount> DealRow();

  // Turns the column's exposed card face up when it is face down; true when it turned.
  bool CheckLastCard(int column);

  // --- picking up and moving ---------------------------------------------------------
  // Picks up the movable part of SelectedCardColumn from selectIndex (-1 = from 0).
  bool RefreshSelected(int selectIndex);
  // Which columns would take at least part of the selection.
  std::array<bool, ColumnCount> CheckSelectCardAllowMoveIn(int selectColumn) const;
  // The best column for a tapped selection, or -1.
  int FindColumnToAutoMove() const;
  // Column the selection came from, -2 without a selection.
  int SelectionSource() const;

  struct MoveResult {
    bool moved = false;
    bool toEmpty = false;          // went to an empty column, whole
    int split = 0;                 // index of the first selected card that moved
    std::vector<int> placed;       // cards now in the destination, in order
    int turnedCard = -1;           // source card turned face up by the move itself
    bool completesSuit = false;    // MoveCanCollect was set
  };
  // Moves the whole selection, or its lower part, onto a column and writes the undo step.
  // What did not move stays selected for the caller to put back.
  MoveResult CardsFromSelectedToPlayPool(int index, bool totalMatch);

  struct ReturnResult {
    int column = -1;
    int previousExposed = -1;  // the column's exposed card before the return, or -1
    int countBefore = 0;
    std::vector<int> returned;
  };
  // Puts the selection back at the end of its column and empties the selection.
  ReturnResult BackToTheOriginalColumn();

  // --- suits ---------------------------------------------------------------------------
  // The bottom 13 cards are a face-up king-to-ace run of one suit.
  bool IsCompleteSuit(int column) const;
  struct CollectResult {
    int pile = 0;
    std::vector<int> cards;  // ace first, in the order they leave
    bool preCardIsBack = false;
  };
  // Collects the completed suit at the end of a column and writes the undo step.
  CollectResult CollectCard(int index);
  bool IsWon() const { return CollectionCardsList.size() == CardTotal; }

  // --- undo ----------------------------------------------------------------------------
  struct UndoResult {
    bool applied = false;
    int turnedBackCard = -1;     // the card turned face down again
    int column = -1;             // column the cards returned to (moves, collections)
    int countBefore = 0;         // its card count before they returned
    std::vector<int> cards;      // the cards that went back, in the order they went
    int stockPile = 0;           // row deals: the stock pile they returned to
  };
  // Takes one step back on the table; the step is not removed from the list.
  UndoResult UndoUserStep(const UserStep& step);

  // --- hints ---------------------------------------------------------------------------
  // The move search: fills hints and returns whether anything can be done. The test mode
  // stops at the first find. Whole runs, an empty column and the stock come first; only
  // when none of them is there are lower parts of runs listed, so every legal move counts.
  bool HintOperate(bool testMode, std::vector<HintCardObj>& hints) const;
  // The dead-end test's question; a completed suit not yet collected counts as a move left.
  bool HasAnyMove() const;

  // Empty when every card is in exactly one list and indices, codes and movable runs
  // agree; otherwise what is wrong.
  std::string CheckInvariants() const;

 private:
  void CheckCardCanMove(int column, std::vector<HintCardObj>& hints, bool& found) const;
  bool AddLowerPartMoves(bool testMode, std::vector<HintCardObj>& hints) const;
  void Renumber(int column);
};

}  // namespace tessaly
