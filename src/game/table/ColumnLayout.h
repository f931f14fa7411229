#pragma once
// Where the cards of the table stand: the slots of the ten columns with their spacing (so
// a long column stays above the floor), the stock's and the collection's piles, and the
// drop permission of each column while a run is carried. Its geometry comes from the
// screen layout, in play-area units.

#include <array>

#include "game/engine/SpiderTable.h"
#include "game/table/CardsDealSpace.h"
#include "scene/Vec3.h"

namespace tessaly {

struct TableContext;

class ColumnLayout {
 public:
  explicit ColumnLayout(TableContext& context) : ctx_(context) {}

  // Takes the geometry of a new screen: the first column's slot, the step between columns,
  // the stock's and the collection's slots, the play area's offset from the top edge and
  // how high above the bottom edge the lowest slot must stay.
  void Place(Vec3 firstColumn, float columnStep, Vec3 stock, Vec3 collection, float middleY,
             float floorClearance);
  // Puts every card where the new geometry says, at once.
  void RefreshPositionAfterLhOrDeviceChange();

  Vec3 ColumnBase(int column) const;
  float ColumnStep() const { return dealcardAreaDeltaX_; }
  // The gap between the cards of a run carried or shown as a hint.
  float RunGap() const { return dealcardAreaIntervalY_; }
  // A drop above this height counts only for the columns under the stock's side.
  float CheckCollectAreaY() const { return checkCollectAreaY_; }
  Vec3 StockPosition() const { return initCardPos_; }
  // Card k of the stock (bottom first): piles of ten, side by side.
  Vec3 StockSlot(int k) const;
  // A pile of ten beside the stock's slot, or of 13 beside the collection's.
  Vec3 StockPile(int pile) const;
  Vec3 CollectedPile(int pile) const;
  // Where the opening deal puts card index of a column.
  Vec3 OpeningSlot(int column, int index) const;
  // Where card n of a run dropped on an empty column lands.
  Vec3 EmptyColumnSlot(int column, int n) const;
  // Where a saved game stores card id: the stock's and the collection's cards at their
  // slots (not where a flight has got to), column cards where they are drawn.
  Vec3 SavedPosition(int id) const;
  // The slot under previousCard of the column by the gap rule; the base when -1.
  Vec3 SlotBelow(int column, int previousCard) const;

  // The lowest slot a column's exposed card may take; spacing shrinks to keep above it.
  float Floor() const;

  const CardsDealSpace& Space(int column) const {
    return spaces_[static_cast<std::size_t>(column)];
  }
  // Back to the default gaps and no drop permission, for a new game.
  void ResetSpaces();
  void SetAllowMove(const std::array<bool, SpiderTable::ColumnCount>& allow);
  void ResetAllowStatus();

  // Standard spacing: all three gaps shrink together until the exposed card fits.
  void CalcOneColumnSpace(int column);
  // Even spacing: every face-up card gets the same gap.
  void CalcColumnSpaceAvg(int column);
  // A press that picked nothing up switches the column between its two spacings.
  void ToggleSpacing(int column);
  // Sends the column's cards to their slots (snapping when quick); expect -1 moves all,
  // 0 leaves the first card, n moves only cards before n. Returns the last slot.
  Vec3 RefreshColumnSite(int column, bool quick, int expect, bool downUpQuick, float delay);
  // The same after a move that may complete a suit: the deal mask holds input until the
  // glide ends, and then the completed suit is collected when cancollect.
  Vec3 RefreshColumnSite(int column, float moveTime, float delay, bool cancollect);
  void RefreshAllColumnSite(bool quick);

 private:
  TableContext& ctx_;
  std::array<CardsDealSpace, SpiderTable::ColumnCount> spaces_;
  Vec3 dealCardsPosition_{-201, 126, 0};
  float dealcardAreaDeltaX_ = 100;
  float backCardDeltaY_ = 10;
  float dealcardAreaIntervalY_ = 35;
  float checkCollectAreaY_ = 130;
  float middleLocalpositionY_ = -805;
  float floorClearance_ = 70;
  Vec3 initCardPos_;
  Vec3 firstEndPos_;

  Vec3 AlongPiles(Vec3 from, float offset) const;
};

}  // namespace tessaly
