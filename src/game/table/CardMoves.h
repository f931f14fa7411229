#pragma once
// The player's hands on the cards: pressing a card picks up its movable run, dragging
// carries it, releasing drops it on a column (or, for a tap, on the best column), and what
// does not fit goes back. Pressing the stock deals a row.

#include <vector>

#include "scene/Vec3.h"

namespace tessaly {

class PokerCard;
struct TableContext;

class CardMoves {
 public:
  explicit CardMoves(TableContext& context) : ctx_(context) {}

  void OnCardPress(PokerCard& card);
  void OnCardRelease(PokerCard& card);
  void DragSelection(Vec3 delta);
  // The stock's top card pressed: deals a row when the rules allow.
  void ClickCardBackToOpen();

  // Picks up column's run from index and drops it on toColumn, as a drag would.
  bool PlayMove(int column, int index, int toColumn);
  void PlayRowDeal();

  // Puts a carried run back into its column (quick: at once).
  void CancelSelectCardList(bool quick);
  void ForgetPressedCard() { selectedCard_ = nullptr; }
  // Turns a column's face-down exposed card up; true when it turned.
  bool CheckLastCard(int column);
  void CheckLastCard();

 private:
  TableContext& ctx_;
  PokerCard* selectedCard_ = nullptr;  // the card the pointer went down on

  void RefreshSelected(int selectIndex);
  void OnCardRelease(int cardColumn, int toColumn, bool click);
  void AutoMoveToAvailablePlace();
  bool CardsFromSelectedToPlayPool(int index, bool click, bool quickBackSite, bool totalMatch);
  void PlaceOnEmptyColumn(int index, int source, const std::vector<int>& placed, bool click);
  void BackToTheOriginalColumnByTween(bool quickSite);
  int ChooseDropColumn() const;
  // The stock is empty: the game may be at a dead end.
  void CheckDeadEndAfterMove();
};

}  // namespace tessaly
