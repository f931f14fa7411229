/*
 * Lays out the cards of the table's columns in two steps. The first works out how far apart the
 * cards of a column stand and stores the result in CardsDealSpaceList; the second walks the column
 * from the top, adds up the gaps and sends the card views to their places by a jump or a glide.
 * The walk just reads the stored spacing, so the spacing has to be worked out first whenever a
 * column's cards have changed.
 */
#include "game/table/NewGamePage.h"

#include "game/table/ColumnSpacing.h"
#include "game/table/PokerCard.h"
#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/Node.h"

namespace tessaly {

namespace {

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

bool SamePlace(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// Passes the face-down flags from top to bottom, with the movable number the table keeps for this
// column. A false result is only logged, so callers carry on with whatever spacing was stored.
void NewGamePage::CalcOneColumnSpace(int column) {
  std::vector<bool> faceDown;
  for (int id : table_.Column(column)) faceDown.push_back(table_.Card(id).IsBack);
  float floor = ColumnSpacing::Floor(canvas_->CanvasSize().y, middleLocalpositionY);
  if (!ColumnSpacing::CalcOneColumnSpace(CardsDealSpaceList[Ix(column)], faceDown,
                                         table_.CardListAbleToMoveNumber[Ix(column)],
                                         dealCardsPosition.y, floor)) {
    Log("Column " + std::to_string(column) + " of " + std::to_string(faceDown.size()) +
        " cards does not fit above the floor; keeping its tightest spacing");
  }
}

void NewGamePage::CalcColumnSpaceAvg(int column) {
  std::vector<bool> faceDown;
  for (int id : table_.Column(column)) faceDown.push_back(table_.Card(id).IsBack);
  float floor = ColumnSpacing::Floor(canvas_->CanvasSize().y, middleLocalpositionY);
  ColumnSpacing::CalcColumnSpaceAvg(CardsDealSpaceList[Ix(column)], faceDown, dealCardsPosition.y,
                                    floor);
}

// Returns the place of the column's last card. An expect of -1 places the whole column, 0 places
// nothing, and a positive value places just the cards before that index. With expect 3 in a column
// of five, cards 0 to 2 are placed while 3 and 4 merely add to the returned offset.
Vec3 NewGamePage::RefreshColumnSite(int column, bool quick, int expect, bool downUpQuick,
                                    float delay) {
  Vec3 base = ColumnBase(column);
  const auto& cards = table_.Column(column);
  if (cards.empty()) return base;
  if (expect != 0) {
    PokerCard* first = CardView(cards[0]);
    first->TargetPosByTween = base;
    first->SetCurrentAndTargetPosition(base);
  }
  if (cards.size() == 1) return base;
  const CardsDealSpace& space = CardsDealSpaceList[Ix(column)];
  int movable = table_.CardListAbleToMoveNumber[Ix(column)];
  float offset = 0;
  bool snap = quick;
  for (std::size_t k = 1; k < cards.size(); ++k) {
    const CardData& above = table_.Card(cards[k - 1]);
    // The gap is chosen by the card above. Gaps of 10 and 30 put the second card 10 and the third
    // 40 below the base.
    offset -= ColumnSpacing::Gap(space, above.IsBack, static_cast<int>(k - 1), movable);
    Vec3 p = base + Vec3{0, offset, 0};
    if (expect != -1 && static_cast<int>(k) >= expect) continue;
    PokerCard* card = CardView(cards[k]);
    // A column that stretches downwards jumps; one that closes up glides.
    if (k == 1 && downUpQuick && p.y < card->CurrentPosition().y) snap = true;
    card->TargetPosByTween = p;
    if (SamePlace(card->CurrentPosition(), p)) continue;
    if (snap) {
      card->CompleteGlide();
      card->SetCurrentAndTargetPosition(p);
    } else {
      card->MoveTo(p, 0.1f, delay, true);
    }
  }
  return base + Vec3{0, offset, 0};
}

// moveTime applies to the first card; the others glide for 0.1 s.
Vec3 NewGamePage::RefreshColumnSite(int column, float moveTime, float delay, bool cancollect) {
  Vec3 base = ColumnBase(column);
  const auto& cards = table_.Column(column);
  if (cards.empty()) return base;
  PokerCard* first = CardView(cards[0]);
  first->TargetPosByTween = base;
  if (!SamePlace(first->CurrentPosition(), base)) first->MoveTo(base, moveTime, delay, true);
  if (cards.size() == 1) return base;
  SetDealMask(true);
  // MoveCanCollect is reset to -1 after use, so the same card is not collected twice. A column of
  // one card returns before this timer is set.
  After(moveTime + delay, true, [this, cancollect] {
    SetDealMask(false);
    if (cancollect && table_.MoveCanCollect >= 0) {
      CollectCard(table_.MoveCanCollect);
      table_.MoveCanCollect = -1;
    }
  });
  const CardsDealSpace& space = CardsDealSpaceList[Ix(column)];
  int movable = table_.CardListAbleToMoveNumber[Ix(column)];
  float offset = 0;
  for (std::size_t k = 1; k < cards.size(); ++k) {
    const CardData& above = table_.Card(cards[k - 1]);
    offset -= ColumnSpacing::Gap(space, above.IsBack, static_cast<int>(k - 1), movable);
    Vec3 p = base + Vec3{0, offset, 0};
    PokerCard* card = CardView(cards[k]);
    card->TargetPosByTween = p;
    if (!SamePlace(card->CurrentPosition(), p)) card->MoveTo(p, 0.1f, delay, true);
  }
  return base + Vec3{0, offset, 0};
}

void NewGamePage::RefreshAllColumnSite(bool quick) {
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    CalcOneColumnSpace(c);
    RefreshColumnSite(c, quick, -1, false, 0);
  }
}

void NewGamePage::OnCardLanded(PokerCard& card, bool refreshSite) {
  int column = table_.Card(card.Id()).CardColumn;
  // Stock and collected cards lie outside the column range and have no mask to refresh.
  if (refreshSite && column >= 0 && column < SpiderTable::ColumnCount) {
    RefreshOneColumnMask(column, true);
  }
}

void NewGamePage::OnCardLeftForStock(int column) {
  if (column < 0 || column >= SpiderTable::ColumnCount) return;
  RefreshOneColumnMask(column, true);
  CalcOneColumnSpace(column);
  RefreshColumnSite(column, false, -1, false, 0);
}

}  // namespace tessaly
