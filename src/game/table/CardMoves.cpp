/*
 * Turns presses, drags and releases into moves on the shared SpiderTable, then makes the pictures
 * follow. A press puts a run into the table's selection and its pictures under the selection
 * storage; a release or a cancel empties the selection again, into another column or back home.
 * The rules change first and the pictures after them, in a fixed order: the mask refresh works out
 * the movable run, the spacing is computed from that run, and the cards are placed with that
 * spacing. While the deal mask is on, presses pick nothing up and no row is dealt.
 */
#include "game/table/CardMoves.h"

#include <algorithm>

#include "game/engine/CardLocation.h"
#include "game/engine/DropColumnRule.h"
#include "game/engine/ScoreRules.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/FirstGameGuide.h"
#include "game/table/GameOutcome.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/ScreenLayout.h"
#include "game/table/SuitCollector.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/UndoSteps.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "scene/Node.h"

namespace tessaly {

namespace {
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The column and the card are noted even when the press is then refused, because the game is not
// in play or the deal mask is on. Only after that check does the press count as the start of play.
void CardMoves::OnCardPress(PokerCard& card) {
  SpiderTable& table = ctx_.table;
  const CardData& data = table.Card(card.Id());
  table.SetSelectedCardColumn(data.CardColumn);
  selectedCard_ = &card;
  if (ctx_.progress.Status != GameStatus::Playing || ctx_.nodes->DealMaskOn()) return;
  ctx_.progress.StartPlayGame = true;
  // A run still held from an earlier press goes home at once, so that two runs never share the
  // selection.
  if (!table.SelectedCardsList.empty()) {
    BackToTheOriginalColumnByTween(true);
  }
  if (data.IsBack) {
    RefreshSelected(-1);
  } else if (CardLocation::IsColumn(data.CardColumn)) {
    // The index is looked up only now, since a run just sent home may have lengthened this column.
    // A card that its column does not list gives -2, as distinct from the -1 passed for a
    // face-down card.
    const auto& column = table.Column(data.CardColumn);
    auto it = std::find(column.begin(), column.end(), card.Id());
    RefreshSelected(it == column.end() ? -2 : static_cast<int>(it - column.begin()));
  }
}

// Plays the move through the same press and release as the player's hand, so the same checks,
// sounds and counters apply. The release returns nothing, so success is read from a change in the
// length of UserStepList.
bool CardMoves::PlayMove(int column, int index, int toColumn) {
  const SpiderTable& table = ctx_.table;
  const auto& cards = table.Column(column);
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  std::size_t steps = table.UserStepList.size();
  OnCardPress(*ctx_.cards->View(cards[Ix(index)]));
  if (table.SelectedCardsList.empty()) return false;
  // Not a tap: the release names the column it lands on.
  OnCardRelease(-1, toColumn, false);
  return table.UserStepList.size() != steps;
}

void CardMoves::PlayRowDeal() {
  if (ctx_.table.washedCardsList.empty()) return;
  ClickCardBackToOpen();
}

// The table decides which cards form the run; when it refuses, no picture changes. The columns
// that would take the run are flagged in the layout, where ChooseDropColumn reads them at the
// release and ResetAllowStatus clears them afterwards.
void CardMoves::RefreshSelected(int selectIndex) {
  SpiderTable& table = ctx_.table;
  if (!table.RefreshSelected(selectIndex)) return;
  for (int id : table.SelectedCardsList) {
    PokerCard* card = ctx_.cards->View(id);
    card->SetDragEnabled(true);
    card->GetNode().SetParent(ctx_.nodes->SelectionStorage(), true);
  }
  ctx_.layout->SetAllowMove(table.CheckSelectCardAllowMoveIn(table.SelectedCardColumn));
}

// Each card gets the same shift, so the run keeps its spacing. Only the current positions change;
// the release brings the targets into line.
void CardMoves::DragSelection(Vec3 delta) {
  for (int id : ctx_.table.SelectedCardsList) {
    PokerCard* card = ctx_.cards->View(id);
    card->SetCurrentPosition(card->CurrentPosition() + delta);
  }
}

void CardMoves::OnCardRelease(PokerCard& card) {
  const SpiderTable& table = ctx_.table;
  if (table.SelectedCardsList.empty()) {
    // A press that picked nothing up switches the column between its two spacings.
    int c = table.Card(card.Id()).CardColumn;
    if (!CardLocation::IsColumn(c) || ctx_.nodes->DealMaskOn()) return;
    ctx_.layout->ToggleSpacing(c);
    return;
  }
  // The value -99 stands for no given column and leaves the choice to ChooseDropColumn.
  OnCardRelease(table.Card(card.Id()).CardColumn, -99, false);
}

// A release over the run's own column without a drag is a tap and looks for a column by itself;
// otherwise the run goes to toColumn or to the column the drop rule picks. The source and the
// first card are read up front, because the selection is usually empty by the time they are needed
// again.
void CardMoves::OnCardRelease(int cardColumn, int toColumn, bool click) {
  const SpiderTable& table = ctx_.table;
  if (table.SelectedCardsList.empty()) return;
  int source = table.SelectionSource();
  PokerCard* first = ctx_.cards->View(table.SelectedCardsList.front());
  bool dragged = first->DragOrNot;
  if (cardColumn == source && !dragged) {
    AutoMoveToAvailablePlace();
    ctx_.guide->OnSelectionReleased(first->Id());
    return;
  }
  // Ends the drag where the cards now stand, so that current and target positions agree before the
  // run is given a new place.
  for (int id : table.SelectedCardsList) {
    PokerCard* card = ctx_.cards->View(id);
    card->SetCurrentAndTargetPosition(card->CurrentPosition());
  }
  int destination = toColumn == -99 ? ChooseDropColumn() : toColumn;
  bool moved = false;
  // Outside the columns, a dragged run glides home and an undragged one jumps. Dropped on its own
  // column, it glides in either case.
  if (!CardLocation::IsColumn(destination)) {
    BackToTheOriginalColumnByTween(!dragged);
    ctx_.PlayOneShot("clickerror");
  } else if (destination == source) {
    BackToTheOriginalColumnByTween(false);
    ctx_.PlayOneShot("clickerror");
  } else {
    moved = CardsFromSelectedToPlayPool(destination, click, !dragged, false);
    ctx_.PlayOneShot(moved ? "putcard" : "clickerror");
  }
  for (int id : table.SelectedCardsList) ctx_.cards->View(id)->DragOrNot = false;
  // Once placed or returned, the first card is no longer in the selection, so the loop above
  // misses it and its flag is cleared here.
  first->DragOrNot = false;
  if (!table.SelectedCardsList.empty()) BackToTheOriginalColumnByTween(true);
  ctx_.layout->ResetAllowStatus();
  if (moved) CheckDeadEndAfterMove();
  ctx_.undo->EnableUndoIfNeeded();
  ctx_.guide->OnSelectionReleased(first->Id());
}

void CardMoves::CheckDeadEndAfterMove() {
  if (ctx_.table.washedCardsList.empty()) ctx_.outcome->RunDeadEndTest();
}

// Gathers positions and flags for the drop rule and changes nothing. The pressed card gives the
// point to judge by; when it has been forgotten, the front card of the run stands in.
int CardMoves::ChooseDropColumn() const {
  const SpiderTable& table = ctx_.table;
  const ColumnLayout& layout = *ctx_.layout;
  DropColumnRule::Query q;
  q.portrait = ctx_.screen->Portrait();
  PokerCard* front = ctx_.cards->View(table.SelectedCardsList.front());
  Vec3 pressed = selectedCard_ ? selectedCard_->CurrentPosition() : front->CurrentPosition();
  q.x = pressed.x;
  q.y = pressed.y;
  q.firstCardX = front->CurrentPosition().x;
  q.source = table.SelectionSource();
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    q.allowMove[Ix(c)] = layout.Space(c).AllowMove;
    q.plateX[Ix(c)] = layout.ColumnBase(c).x;
  }
  q.dealCardsX = layout.ColumnBase(0).x;
  q.deltaX = layout.ColumnStep();
  q.checkCollectAreaY = layout.CheckCollectAreaY();
  return DropColumnRule::Choose(q);
}

// The tap's counterpart to a drop: the table names the target column, or -1 when there is none. On
// failure the run is returned here and not by BackToTheOriginalColumnByTween, because the cards
// must be settled in their column before they shake.
void CardMoves::AutoMoveToAvailablePlace() {
  SpiderTable& table = ctx_.table;
  if (table.SelectedCardsList.empty()) return;
  int d = table.FindColumnToAutoMove();
  if (d != -1 && CardsFromSelectedToPlayPool(d, true, false, true)) {
    ctx_.PlayOneShot("flipcard");
    ctx_.outcome->CheckIsWin();
    // A player who taps reaches a dead end as surely as one who drags.
    CheckDeadEndAfterMove();
  } else {
    ctx_.PlayOneShot("clickerror");
    auto result = table.BackToTheOriginalColumn();
    for (int id : result.returned) {
      PokerCard* card = ctx_.cards->View(id);
      card->DragOrNot = false;
      card->SetParentToColumn();
    }
    // Spaced as after any return; settled before the shake, which comes back to where it began.
    if (CardLocation::IsColumn(result.column)) {
      ctx_.cards->RefreshOneColumnMask(result.column, true);
      ctx_.layout->CalcOneColumnSpace(result.column);
      ctx_.layout->RefreshColumnSite(result.column, true, -1, false, 0);
    }
    for (int id : result.returned) ctx_.cards->View(id)->Shake();
  }
  ctx_.layout->ResetAllowStatus();
  ctx_.undo->EnableUndoIfNeeded();
}

// Returns true when at least part of the run landed on column index. The table applies the move
// first, and its result tells which card was turned up, which cards were placed and whether a suit
// is complete; the rest makes the pictures and counters agree.
bool CardMoves::CardsFromSelectedToPlayPool(int index, bool click, bool quickBackSite,
                                            bool totalMatch) {
  SpiderTable& table = ctx_.table;
  if (!CardLocation::IsColumn(index) || table.SelectedCardsList.empty()) return false;
  ColumnLayout& layout = *ctx_.layout;
  CardViews& cards = *ctx_.cards;
  int source = table.SelectionSource();
  auto result = table.CardsFromSelectedToPlayPool(index, totalMatch);
  if (result.turnedCard >= 0) {
    cards.View(result.turnedCard)->CardBackToOpen(0.1f, 0);
    ctx_.counters->ScoreModify(ScoreRules::TurnUp);
  }
  // What did not fit goes back up (a split run, or the whole run when nothing moved).
  if (!table.SelectedCardsList.empty()) BackToTheOriginalColumnByTween(quickBackSite);
  // A refused move ends here, before the step is counted.
  if (!result.moved) return false;
  ctx_.counters->StepModify(1);
  for (int id : result.placed) {
    PokerCard* card = cards.View(id);
    card->DragOrNot = false;
    card->RefreshShadowForColumn(index);
  }

  if (result.toEmpty) {
    PlaceOnEmptyColumn(index, source, result.placed, click);
    return true;
  }

  // The source is laid out here only when the whole run left it. After a split, the return above
  // has already spaced and placed it.
  if (table.SelectedCardsList.empty() && index != source) {
    cards.RefreshOneColumnMask(source, true);
    layout.CalcOneColumnSpace(source);
    layout.RefreshColumnSite(source, false, -1, false, 0);
  }
  for (int id : result.placed)
    cards.View(id)->GetNode().SetParent(ctx_.nodes->ColumnStorage(index), true);
  cards.RefreshOneColumnMask(index, true);
  layout.CalcOneColumnSpace(index);
  // A completed suit first closes up in 0.2 s, and the layout then starts the collection. That
  // step also lifts the deal mask, so the column is worked out again at 0.75 s, when the mask is
  // lifted only if no collection holds it.
  if (result.completesSuit) {
    layout.RefreshColumnSite(index, 0.2f, 0, true);
    ctx_.nodes->SetDealMask(true);
    ctx_.timing->AfterRuleStep(0.75f, false, [this, index, quickBackSite] {
      // The collection, 0.2 s in, holds input longer than this.
      if (ctx_.timing->CollectionHolds() == 0) ctx_.nodes->SetDealMask(false);
      // While a run is held, its source ends in a card the run may yet cover again, so exposed
      // cards are not turned.
      if (ctx_.table.SelectedCardsList.empty()) CheckLastCard();
      ctx_.cards->RefreshOneColumnMask(index, true);
      ctx_.layout->CalcOneColumnSpace(index);
      ctx_.layout->RefreshColumnSite(index, !quickBackSite, -1, false, 0);
    });
  } else {
    layout.RefreshColumnSite(index, false, -1, false, 0);
    if (table.SelectedCardsList.empty()) CheckLastCard();
  }
  return true;
}

// A tapped run flies to its slots in 0.15 s, while a dropped one is there at once. The slots come
// from the layout's fixed interval, so only the source column is spaced and placed again.
void CardMoves::PlaceOnEmptyColumn(int index, int source, const std::vector<int>& placed,
                                   bool click) {
  for (std::size_t n = 0; n < placed.size(); ++n) {
    PokerCard* card = ctx_.cards->View(placed[n]);
    Vec3 slot = ctx_.layout->EmptyColumnSlot(index, static_cast<int>(n));
    // Set even while the card is still flying, because SlotBelow measures from this position.
    card->TargetPosByTween = slot;
    if (click) {
      card->MoveTo(slot, 0.15f, 0, true);
    } else {
      card->GetNode().SetParent(ctx_.nodes->ColumnStorage(index), true);
      card->SetCurrentAndTargetPosition(slot);
    }
  }
  ctx_.cards->RefreshOneColumnMask(index, true);
  ctx_.cards->RefreshOneColumnMask(source, true);
  ctx_.layout->CalcOneColumnSpace(source);
  ctx_.layout->RefreshColumnSite(source, false, -1, false, 0);
  CheckLastCard();
}

// Spaces the column, places the cards that stayed, then hangs the returned run below them. This
// order matters, since SlotBelow needs both the new gaps and the new place of the card above.
void CardMoves::BackToTheOriginalColumnByTween(bool quickSite) {
  auto result = ctx_.table.BackToTheOriginalColumn();
  if (result.column < 0) return;
  int c = result.column;
  ColumnLayout& layout = *ctx_.layout;
  layout.CalcOneColumnSpace(c);
  // Passing countBefore keeps the returned cards out of this refresh. With 5 cards before and 3
  // returned, cards 0 to 4 are placed here and 5 to 7 by the loop below; with 0 before, the loop
  // places them all.
  layout.RefreshColumnSite(c, quickSite, result.countBefore, true, 0);
  Vec3 slot = layout.SlotBelow(c, result.previousExposed);
  const float run = layout.Space(c).KToASpace;
  for (std::size_t k = 0; k < result.returned.size(); ++k) {
    PokerCard* card = ctx_.cards->View(result.returned[k]);
    card->DragOrNot = false;
    // Returned cards form one run, so they share one gap: at the default 40 they lie 0, 40 and 80
    // below the slot.
    Vec3 target = slot - Vec3{0, run * static_cast<float>(k), 0};
    card->TargetPosByTween = target;
    if (quickSite) {
      card->GetNode().SetParent(ctx_.nodes->ColumnStorage(c), true);
      card->SetCurrentAndTargetPosition(target);
    } else {
      card->MoveTo(target, 0.1f, 0, true);
    }
  }
}

void CardMoves::CancelSelectCardList(bool quick) {
  if (ctx_.table.SelectedCardsList.empty()) return;
  BackToTheOriginalColumnByTween(quick);
  ctx_.layout->ResetAllowStatus();
}

// The table's check only answers yes or no, so the id of the exposed card is fetched beforehand. A
// card that turns also scores and starts to take presses on its face.
bool CardMoves::CheckLastCard(int column) {
  int id = ctx_.table.ExposedCard(column);
  if (!ctx_.table.CheckLastCard(column)) return false;
  PokerCard* card = ctx_.cards->View(id);
  card->CardBackToOpen(0.1f, 0);
  card->SetFacePressEnabled(true);
  ctx_.counters->ScoreModify(ScoreRules::TurnUp);
  return true;
}

void CardMoves::CheckLastCard() {
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (!ctx_.table.Column(c).empty()) CheckLastCard(c);
  }
}

// A held run goes home before the table judges the deal, so that its column is counted with it.
// Too few cards end the press silently, while an empty column shows an alert unless the settings
// allow such deals.
void CardMoves::ClickCardBackToOpen() {
  SpiderTable& table = ctx_.table;
  if (ctx_.progress.Status != GameStatus::Playing || ctx_.nodes->DealMaskOn()) return;
  ctx_.progress.StartPlayGame = true;
  CancelSelectCardList(true);
  ctx_.guide->OnStockPressed();
  auto check = table.CanDealRow(ctx_.settings.UnlimitedDealCard);
  if (check == SpiderTable::RowDealCheck::TooFewCards) return;
  if (check == SpiderTable::RowDealCheck::EmptyColumn) {
    ctx_.panels->ShowAlert("EmptyDealCard");
    return;
  }
  ctx_.counters->StepModify(1);
  auto dealt = table.DealRow();
  float delay = 0;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    PokerCard* card = ctx_.cards->View(dealt[Ix(c)]);
    card->DragOrNot = false;
    card->SetFacePressEnabled(true);
    card->SetBackPressEnabled(false);
    card->GetNode().SetParent(ctx_.nodes->ColumnStorage(c), true);
    ctx_.layout->CalcOneColumnSpace(c);
    int count = static_cast<int>(table.Column(c).size());
    // The new card is last in its column, so count - 1 places only the cards above it and the
    // returned slot is its own. In a column of 6, cards 0 to 4 are placed and card 5 is dealt; a
    // card dealt to an empty column gets the column's base.
    Vec3 slot = ctx_.layout->RefreshColumnSite(c, false, count - 1, true, delay);
    card->TargetPosByTween = slot;
    // Each card adds its own share to the delay, so the cards leave one after another and the
    // total is when the collector may look for complete suits.
    delay += card->DealCard(slot, delay, true, true);
  }
  ctx_.nodes->SetDealMask(true);
  ctx_.timing->AfterRuleStep(delay, false, [this] { ctx_.collector->CheckCanCollect(); });
  ctx_.cards->RefreshStockPresses();
  ctx_.PlayOneShot("miniDeal");
  CheckDeadEndAfterMove();
  ctx_.undo->EnableUndoIfNeeded();
}

}  // namespace tessaly
