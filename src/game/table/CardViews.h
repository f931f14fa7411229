#pragma once
// The 104 card pictures of the running game, by card id: made for a new deal or from a
// saved game, greyed outside their column's movable run, and redrawn in new styles.

#include <vector>

#include "records/CardOptions.h"
#include "scene/Vec3.h"

namespace tessaly {

class PokerCard;
struct TableContext;

class CardViews {
 public:
  explicit CardViews(TableContext& context) : ctx_(context) {}

  PokerCard* View(int id) const;
  const std::vector<PokerCard*>& All() const { return cards_; }

  // One face-down picture per card of a new deal, in the stock.
  void CreateForDeal();
  // The picture of card id as the saved game stored it, where it was drawn.
  void CreateSaved(int id, const CardOptions& saved);
  void DestroyAll();

  // Works out the column's movable run; showMask also greys the cards outside it.
  void RefreshOneColumnMask(int column, bool showMask);
  // Only the stock's top card answers a press; the rest sit under it with their shadows.
  void RefreshStockPresses();
  // Every card of the stock, the columns and the collection in the face (back) style of
  // the settings; held cards keep theirs.
  void RefreshCardFace();
  void RefreshCardBack();

 private:
  TableContext& ctx_;
  std::vector<PokerCard*> cards_;  // by card id

  template <class Redraw>
  void ForEachPlaced(Redraw redraw);
};

}  // namespace tessaly
