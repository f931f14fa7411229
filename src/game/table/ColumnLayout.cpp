/*
 * Decides where each card of the stock, the columns and the collection lies, and moves the
 * pictures there by a jump or a glide. Place sets the anchor points that the other positions are
 * measured from, so it has to run first. Each column has its own gaps, computed from its face-down
 * cards, its movable run and the room above the floor; RefreshColumnSite then adds these gaps up
 * from the column's base. Callers must therefore recompute the gaps after a column changes and
 * before it is placed.
 */
#include "game/table/ColumnLayout.h"

#include <algorithm>
#include <vector>

#include "game/engine/CardLocation.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnSpacing.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/ScreenLayout.h"
#include "game/table/SuitCollector.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "scene/Node.h"
#include "platform/Log.h"
#include "scene/Canvas.h"

namespace tessaly {

namespace {

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// An exact comparison that ignores z; a card off by a fraction simply gets moved.
bool SamePlace(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; }

std::vector<bool> FaceDown(const SpiderTable& table, int column) {
  std::vector<bool> faceDown;
  for (int id : table.Column(column)) faceDown.push_back(table.Card(id).IsBack);
  return faceDown;
}

}  // namespace

void ColumnLayout::Place(Vec3 firstColumn, float columnStep, Vec3 stock, Vec3 collection,
                         float middleY, float floorClearance) {
  floorClearance_ = floorClearance;
  dealCardsPosition_ = firstColumn;
  dealcardAreaDeltaX_ = columnStep;
  checkCollectAreaY_ = firstColumn.y + 35;
  initCardPos_ = stock;
  firstEndPos_ = collection;
  middleLocalpositionY_ = middleY;
}

Vec3 ColumnLayout::ColumnBase(int column) const {
  return dealCardsPosition_ + Vec3{static_cast<float>(column) * dealcardAreaDeltaX_, 0, 0};
}

// Piles spread to the right in portrait and downwards in landscape: an offset of 40 gives x + 40
// or y - 40.
Vec3 ColumnLayout::AlongPiles(Vec3 from, float offset) const {
  return from + (ctx_.screen->Portrait() ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0});
}

// Ten cards share a pile and piles are 20 apart. Card 23 gives 23 / 10 = 2 and so offset 40, card
// 49 gives 80, and from 50 on all cards lie on that fifth pile.
Vec3 ColumnLayout::StockSlot(int k) const {
  float offset = k < 50 ? static_cast<float>(k / 10) * 20 : 80;
  return AlongPiles(initCardPos_, offset);
}

Vec3 ColumnLayout::StockPile(int pile) const {
  return AlongPiles(initCardPos_, static_cast<float>(pile) * 20);
}

Vec3 ColumnLayout::CollectedPile(int pile) const {
  return AlongPiles(firstEndPos_, static_cast<float>(pile) * 20);
}

Vec3 ColumnLayout::OpeningSlot(int column, int index) const {
  return {dealCardsPosition_.x + static_cast<float>(column) * dealcardAreaDeltaX_,
          dealCardsPosition_.y - static_cast<float>(index) * backCardDeltaY_, 0};
}

// Uses a fixed interval and not the column's own gaps, so it needs no spacing to be computed
// first.
Vec3 ColumnLayout::EmptyColumnSlot(int column, int n) const {
  return {dealCardsPosition_.x + static_cast<float>(column) * dealcardAreaDeltaX_,
          dealCardsPosition_.y - static_cast<float>(n) * dealcardAreaIntervalY_, 0};
}

// Measures from where the previous card is heading and not from where it is drawn, so the answer
// holds during a glide. With a movable run from index 4 and default gaps, a face-down card gives
// 10, a face-up card at index 2 gives 25 and one at index 5 gives 40. A negative previousCard
// means the column has nothing above the slot.
Vec3 ColumnLayout::SlotBelow(int column, int previousCard) const {
  if (previousCard < 0) return ColumnBase(column);
  const SpiderTable& table = ctx_.table;
  const CardsDealSpace& space = Space(column);
  const CardData& p = table.Card(previousCard);
  float gap = p.IsBack                                                   ? space.BackDis
              : p.CardIndex < table.CardListAbleToMoveNumber[Ix(column)] ? space.AveSpace
                                                                         : space.KToASpace;
  return ctx_.cards->View(previousCard)->TargetPosByTween - Vec3{0, gap, 0};
}

// Stock and collected cards get the slot their place in the list implies, whatever glide they are
// in; collected card 27 gives 27 / 13 = 2, the third pile. Other cards are stored where they are
// drawn, or at zero without a picture.
Vec3 ColumnLayout::SavedPosition(int id) const {
  const SpiderTable& table = ctx_.table;
  auto indexIn = [id](const std::vector<int>& list) {
    return static_cast<int>(std::find(list.begin(), list.end(), id) - list.begin());
  };
  const int location = table.Card(id).CardColumn;
  if (location == CardLocation::Stock) return StockSlot(indexIn(table.washedCardsList));
  if (location == CardLocation::Collected)
    return CollectedPile(indexIn(table.CollectionCardsList) / 13);
  PokerCard* view = ctx_.cards->View(id);
  return view ? view->CurrentPosition() : Vec3{};
}

void ColumnLayout::ResetSpaces() {
  for (auto& space : spaces_) space = CardsDealSpace{};
}

void ColumnLayout::SetAllowMove(const std::array<bool, SpiderTable::ColumnCount>& allow) {
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) spaces_[Ix(c)].AllowMove = allow[Ix(c)];
}

void ColumnLayout::ResetAllowStatus() {
  for (auto& space : spaces_) space.AllowMove = false;
}

float ColumnLayout::Floor() const {
  return ColumnSpacing::Floor(ctx_.nodes->TableCanvas().CanvasSize().y, middleLocalpositionY_,
                              floorClearance_);
}

// The column's movable run must be up to date, since it decides which gaps apply. A column too
// long for the floor is logged and still laid out.
void ColumnLayout::CalcOneColumnSpace(int column) {
  std::vector<bool> faceDown = FaceDown(ctx_.table, column);
  if (!ColumnSpacing::CalcOneColumnSpace(spaces_[Ix(column)], faceDown,
                                         ctx_.table.CardListAbleToMoveNumber[Ix(column)],
                                         dealCardsPosition_.y, Floor())) {
    Log("Column " + std::to_string(column) + " of " + std::to_string(faceDown.size()) +
        " cards does not fit above the floor; keeping its tightest spacing");
  }
}

void ColumnLayout::CalcColumnSpaceAvg(int column) {
  ColumnSpacing::CalcColumnSpaceAvg(spaces_[Ix(column)], FaceDown(ctx_.table, column),
                                    dealCardsPosition_.y, Floor());
}

// Even spacing is recognised by equal gaps alone, so no separate flag is kept for the column's
// mode.
void ColumnLayout::ToggleSpacing(int column) {
  if (Space(column).IsEvenSpacing()) {
    CalcOneColumnSpace(column);
  } else {
    CalcColumnSpaceAvg(column);
  }
  RefreshColumnSite(column, false, -1, false, 0);
}

// Places the cards before index expect: -1 means the whole column and 0 means none, not even the
// first. The offset still grows over skipped cards, so the result is the last card's slot in any
// case. With default gaps, two face-down cards and a run of two lie at 0, -10, -20 and -60, and
// -60 is returned.
Vec3 ColumnLayout::RefreshColumnSite(int column, bool quick, int expect, bool downUpQuick,
                                     float delay) {
  Vec3 base = ColumnBase(column);
  const SpiderTable& table = ctx_.table;
  const auto& cards = table.Column(column);
  if (cards.empty()) return base;
  if (expect != 0) {
    PokerCard* first = ctx_.cards->View(cards[0]);
    first->TargetPosByTween = base;
    // A flight still on its way would land it where the column stood before.
    first->CompleteGlide();
    first->SetCurrentAndTargetPosition(base);
  }
  if (cards.size() == 1) return base;
  const CardsDealSpace& space = Space(column);
  int movable = table.CardListAbleToMoveNumber[Ix(column)];
  float offset = 0;
  // Once set, this stays on for the rest of the column, so the cards below jump together.
  bool snap = quick;
  for (std::size_t k = 1; k < cards.size(); ++k) {
    const CardData& above = table.Card(cards[k - 1]);
    offset -= ColumnSpacing::Gap(space, above.IsBack, static_cast<int>(k - 1), movable);
    Vec3 p = base + Vec3{0, offset, 0};
    if (expect != -1 && static_cast<int>(k) >= expect) continue;
    PokerCard* card = ctx_.cards->View(cards[k]);
    // A column that stretches downwards jumps; one that closes up glides.
    if (k == 1 && downUpQuick && p.y < card->CurrentPosition().y) snap = true;
    // Recorded before the check for cards already in place, so that SlotBelow can rely on it for
    // them as well.
    card->TargetPosByTween = p;
    if (SamePlace(card->CurrentPosition(), p)) continue;
    if (snap) {
      // A glide still running would otherwise carry the card away from its new place.
      card->CompleteGlide();
      card->SetCurrentAndTargetPosition(p);
    } else {
      card->MoveTo(p, 0.1f, delay, true);
    }
  }
  return base + Vec3{0, offset, 0};
}

// The variant for a column about to be collected: it always glides and holds input until moveTime
// + delay. A column of one card returns before the mask is set, so nothing is scheduled for it.
Vec3 ColumnLayout::RefreshColumnSite(int column, float moveTime, float delay, bool cancollect) {
  Vec3 base = ColumnBase(column);
  const SpiderTable& table = ctx_.table;
  const auto& cards = table.Column(column);
  if (cards.empty()) return base;
  PokerCard* first = ctx_.cards->View(cards[0]);
  first->TargetPosByTween = base;
  if (!SamePlace(first->CurrentPosition(), base)) first->MoveTo(base, moveTime, delay, true);
  if (cards.size() == 1) return base;
  ctx_.nodes->SetDealMask(true);
  ctx_.timing->AfterRuleStep(moveTime + delay, true, [this, cancollect] {
    ctx_.nodes->SetDealMask(false);
    if (!cancollect) return;
    // The column to collect comes from the table and not from the argument, whose name it hides; a
    // negative value means there is nothing to collect.
    if (int column = ctx_.table.TakeMoveCanCollect(); column >= 0)
      ctx_.collector->CollectCard(column);
  });
  const CardsDealSpace& space = Space(column);
  int movable = table.CardListAbleToMoveNumber[Ix(column)];
  float offset = 0;
  for (std::size_t k = 1; k < cards.size(); ++k) {
    const CardData& above = table.Card(cards[k - 1]);
    // Gaps add up as in the other overload. These cards take 0.1 s whatever moveTime is, which
    // applies to the first card and to the timed step.
    offset -= ColumnSpacing::Gap(space, above.IsBack, static_cast<int>(k - 1), movable);
    Vec3 p = base + Vec3{0, offset, 0};
    PokerCard* card = ctx_.cards->View(cards[k]);
    card->TargetPosByTween = p;
    if (!SamePlace(card->CurrentPosition(), p)) card->MoveTo(p, 0.1f, delay, true);
  }
  return base + Vec3{0, offset, 0};
}

void ColumnLayout::RefreshAllColumnSite(bool quick) {
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    CalcOneColumnSpace(c);
    RefreshColumnSite(c, quick, -1, false, 0);
  }
}

// Moves and resizes the pictures at once after the anchors have changed. Glides under way in the
// collection and the stock are finished first, as they would end at places of the former layout.
void ColumnLayout::RefreshPositionAfterLhOrDeviceChange() {
  const SpiderTable& table = ctx_.table;
  const bool big = ctx_.screen->UsePokerBig();
  for (std::size_t k = 0; k < table.CollectionCardsList.size(); ++k) {
    PokerCard* card = ctx_.cards->View(table.CollectionCardsList[k]);
    // Cards lent to the win fountain come back when it is over.
    if (!card || !card->GetNode().IsChildOf(ctx_.nodes->MiddleUI())) continue;
    card->CompleteGlide();
    card->SetCurrentAndTargetPosition(CollectedPile(static_cast<int>(k / 13)));
    card->SetCardSize(big);
  }
  for (std::size_t k = 0; k < table.washedCardsList.size(); ++k) {
    PokerCard* card = ctx_.cards->View(table.washedCardsList[k]);
    if (!card) continue;
    card->CompleteGlide();
    card->SetCurrentAndTargetPosition(StockSlot(static_cast<int>(k)));
    card->SetCardSize(big);
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table.Column(c).empty()) continue;
    // The floor may have moved with the canvas, so the gaps are computed afresh before the cards
    // jump to them.
    CalcOneColumnSpace(c);
    RefreshColumnSite(c, true, -1, true, 0);
    for (int id : table.Column(c)) ctx_.cards->View(id)->SetCardSize(big);
  }
}

}  // namespace tessaly
