/*
 * Carries a run of cards from press to release. A press fills the table's selection and marks in
 * AllowMove which columns may take it; a release reads those marks to choose a column, or looks
 * for one itself after a tap. The move is made in table_ first, and the card views are then
 * brought into line with its result. Cards that find no place return to their source column, and
 * the AllowMove marks are cleared at the end.
 */
#include "game/table/NewGamePage.h"

#include <algorithm>

#include "game/engine/CardLocation.h"
#include "game/engine/DropColumnRule.h"
#include "game/engine/ScoreRules.h"
#include "game/table/PokerCard.h"
#include "scene/Node.h"

namespace tessaly {

namespace {
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The pressed card and its column are remembered even when the press is refused because the game
// is not being played or the deal mask is on. An accepted press also sets StartPlayGame.
void NewGamePage::OnCardPress(PokerCard& card) {
  const CardData& data = table_.Card(card.Id());
  table_.SelectedCardColumn = data.CardColumn;
  selectedCard_ = &card;
  if (Progress().Status != GameStatus::Playing || DealMaskOn()) return;
  Progress().StartPlayGame = true;
  // A selection left over from an earlier press goes home first, so two runs are never held
  // together.
  if (!table_.SelectedCardsList.empty()) {
    BackToTheOriginalColumnByTween(true);
  }
  // The table is asked to refresh the selection in both cases: -1 stands for a face-down card, -2
  // for a card not found in its column.
  if (data.IsBack) {
    RefreshSelected(-1);
  } else if (CardLocation::IsColumn(data.CardColumn)) {
    const auto& column = table_.Column(data.CardColumn);
    auto it = std::find(column.begin(), column.end(), card.Id());
    RefreshSelected(it == column.end() ? -2 : static_cast<int>(it - column.begin()));
  }
}

// Plays a move through the same press and release as the pointer, so the same rules apply. Success
// is judged by a change in the length of UserStepList, which is read before the press.
bool NewGamePage::PlayMove(int column, int index, int toColumn) {
  const auto& cards = table_.Column(column);
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  int steps = static_cast<int>(table_.UserStepList.size());
  OnCardPress(*CardView(cards[static_cast<std::size_t>(index)]));
  if (table_.SelectedCardsList.empty()) return false;
  // Not a tap: the release names the column it lands on.
  OnCardRelease(-1, toColumn, false);
  return static_cast<int>(table_.UserStepList.size()) != steps;
}

void NewGamePage::PlayRowDeal() {
  if (table_.washedCardsList.empty()) return;
  ClickCardBackToOpen(*CardView(table_.washedCardsList.back()));
}

// When the table reports false, the views and the AllowMove marks stay as they are.
void NewGamePage::RefreshSelected(int selectIndex) {
  if (!table_.RefreshSelected(selectIndex)) return;
  for (int id : table_.SelectedCardsList) {
    PokerCard* card = CardView(id);
    card->SetDragEnabled(true);
    card->GetNode().SetParent(selectList_, true);
  }
  CheckSelectCardAllowMoveIn(table_.SelectedCardColumn);
}

void NewGamePage::CheckSelectCardAllowMoveIn(int selectColumn) {
  auto allow = table_.CheckSelectCardAllowMoveIn(selectColumn);
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) CardsDealSpaceList[Ix(c)].AllowMove = allow[Ix(c)];
}

void NewGamePage::ResetAllowStatus() {
  for (auto& space : CardsDealSpaceList) space.AllowMove = false;
}

void NewGamePage::DragSelection(Vec3 delta) {
  for (int id : table_.SelectedCardsList) {
    PokerCard* card = CardView(id);
    card->SetCurrentPosition(card->CurrentPosition() + delta);
  }
}

// -99 asks the other overload to choose the column from where the card was let go.
void NewGamePage::OnCardRelease(PokerCard& card) {
  if (table_.SelectedCardsList.empty()) {
    // A press that picked nothing up switches the column between its two spacings.
    int c = table_.Card(card.Id()).CardColumn;
    if (!CardLocation::IsColumn(c) || DealMaskOn()) return;
    if (CardsDealSpaceList[Ix(c)].IsEvenSpacing()) {
      CalcOneColumnSpace(c);
    } else {
      CalcColumnSpaceAvg(c);
    }
    RefreshColumnSite(c, false, -1, false, 0);
    return;
  }
  OnCardRelease(table_.Card(card.Id()).CardColumn, -99, false);
}

// A release over the source column without a drag counts as a tap and goes to
// AutoMoveToAvaiblePlace, which does its own closing steps. Otherwise toColumn is used as given,
// unless it is -99.
void NewGamePage::OnCardRelease(int cardColumn, int toColumn, bool click) {
  if (table_.SelectedCardsList.empty()) return;
  int source = table_.SelectionSource();
  PokerCard* first = CardView(table_.SelectedCardsList.front());
  bool dragged = first->DragOrNot;
  if (cardColumn == source && !dragged) {
    AutoMoveToAvaiblePlace();
    return;
  }
  // Ends the drag where the cards now are, so current and target positions agree before the cards
  // are sent anywhere.
  for (int id : table_.SelectedCardsList) {
    PokerCard* card = CardView(id);
    card->SetCurrentAndTargetPosition(card->CurrentPosition());
  }
  int destination = toColumn == -99 ? ChooseDropColumn() : toColumn;
  bool moved = false;
  if (!CardLocation::IsColumn(destination)) {
    BackToTheOriginalColumnByTween(!dragged);
    PlayOneShot("clickerror");
  } else if (destination == source) {
    BackToTheOriginalColumnByTween(false);
    PlayOneShot("clickerror");
  } else {
    moved = CardsFromSelectedToPlayPool(destination, click, !dragged, false);
    PlayOneShot(moved ? "putcard" : "clickerror");
  }
  for (int id : table_.SelectedCardsList) CardView(id)->DragOrNot = false;
  // A successful move can empty the selection, so the loop above may miss this card; the pointer
  // taken at the start still reaches it.
  first->DragOrNot = false;
  if (!table_.SelectedCardsList.empty()) BackToTheOriginalColumnByTween(true);
  ResetAllowStatus();
  // The dead-end test waits for an empty stock, because until then another row can be dealt.
  if (moved && table_.washedCardsList.empty()) RunDeadEndTest();
  EnableUndoIfNeeded();
}

// Gathers the geometry for DropColumnRule, which makes the choice. The position is that of the
// pressed card, which need not be the first of the run, so the first card's x is passed
// separately.
int NewGamePage::ChooseDropColumn() const {
  DropColumnRule::Query q;
  q.portrait = portrait_;
  Vec3 pressed = selectedCard_ ? selectedCard_->CurrentPosition()
                               : CardView(table_.SelectedCardsList.front())->CurrentPosition();
  q.x = pressed.x;
  q.y = pressed.y;
  q.firstCardX = CardView(table_.SelectedCardsList.front())->CurrentPosition().x;
  q.source = table_.SelectionSource();
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    q.allowMove[Ix(c)] = CardsDealSpaceList[Ix(c)].AllowMove;
    // Columns stand at equal steps: with a first x of -400 and a step of 90, column 3 is at -130.
    q.plateX[Ix(c)] = dealCardsPosition.x + static_cast<float>(c) * dealcardAreaDeltaX;
  }
  q.dealCardsX = dealCardsPosition.x;
  q.deltaX = dealcardAreaDeltaX;
  q.checkCollectAreaY = checkCollectAreaY;
  return DropColumnRule::Choose(q);
}

// Here a move needs totalMatch. Without a target column, or when the move fails, the run returns
// to its column and shakes.
void NewGamePage::AutoMoveToAvaiblePlace() {
  if (table_.SelectedCardsList.empty()) return;
  int d = table_.FindColumnToAutoMove();
  if (d != -1 && CardsFromSelectedToPlayPool(d, true, false, true)) {
    PlayOneShot("flipcard");
    CheckIsWin();
    // A player who taps reaches a dead end as surely as one who drags.
    if (table_.washedCardsList.empty()) RunDeadEndTest();
  } else {
    PlayOneShot("clickerror");
    auto result = table_.BackToTheOriginalColumn();
    for (int id : result.returned) {
      PokerCard* card = CardView(id);
      card->DragOrNot = false;
      card->SetParentToColumn();
    }
    // Spaced as after any return; settled before the shake, which comes back to where it began.
    if (CardLocation::IsColumn(result.column)) {
      RefreshOneColumnMask(result.column, true);
      CalcOneColumnSpace(result.column);
      RefreshColumnSite(result.column, true, -1, false, 0);
    }
    for (int id : result.returned) CardView(id)->Shake();
  }
  ResetAllowStatus();
  EnableUndoIfNeeded();
}

// Returns true when at least one card was placed. The table changes first and its result drives
// the views: a card uncovered at the source is turned and scored, the remainder of the run goes
// home, and the step is counted only after a real move.
bool NewGamePage::CardsFromSelectedToPlayPool(int index, bool click, bool quickBackSite,
                                              bool totalMatch) {
  if (!CardLocation::IsColumn(index) || table_.SelectedCardsList.empty()) return false;
  int source = table_.SelectionSource();
  auto result = table_.CardsFromSelectedToPlayPool(index, totalMatch);
  if (result.turnedCard >= 0) {
    CardView(result.turnedCard)->CardBackToOpen(0.1f, 0);
    ScoreModify(ScoreRules::TurnUp);
  }
  // What did not fit goes back up (a split run, or the whole run when nothing moved).
  if (!table_.SelectedCardsList.empty()) BackToTheOriginalColumnByTween(quickBackSite);
  if (!result.moved) return false;
  StepModify(1);
  for (int id : result.placed) {
    PokerCard* card = CardView(id);
    card->DragOrNot = false;
    card->RefreshShadowForColumn(index);
  }

  // An empty column has no cards to measure from, so the run is laid out with the fixed interval:
  // with a top y of 200 and an interval of 30, its cards stand at 200, 170 and 140. A click glides
  // there, while a drop lands at once.
  if (result.toEmpty) {
    for (std::size_t n = 0; n < result.placed.size(); ++n) {
      PokerCard* card = CardView(result.placed[n]);
      Vec3 slot{dealCardsPosition.x + static_cast<float>(index) * dealcardAreaDeltaX,
                dealCardsPosition.y - static_cast<float>(n) * dealcardAreaIntervalY, 0};
      card->TargetPosByTween = slot;
      if (click) {
        card->MoveTo(slot, 0.15f, 0, true);
      } else {
        card->GetNode().SetParent(dealAreaStorage_[Ix(index)], true);
        card->SetCurrentAndTargetPosition(slot);
      }
    }
    RefreshOneColumnMask(index, true);
    RefreshOneColumnMask(source, true);
    CalcOneColumnSpace(source);
    RefreshColumnSite(source, false, -1, false, 0);
    CheckLastCard();
    return true;
  }

  // The source closes up here only when no part of the run is still selected.
  if (table_.SelectedCardsList.empty() && index != source) {
    RefreshOneColumnMask(source, true);
    CalcOneColumnSpace(source);
    RefreshColumnSite(source, false, -1, false, 0);
  }
  for (int id : result.placed) CardView(id)->GetNode().SetParent(dealAreaStorage_[Ix(index)], true);
  RefreshOneColumnMask(index, true);
  CalcOneColumnSpace(index);
  if (result.completesSuit) {
    // This first timer fires after 0.2 s and starts the collection when MoveCanCollect is set. The
    // second, at 0.75 s, respaces the column once the collected cards have had time to leave.
    RefreshColumnSite(index, 0.2f, 0, true);
    SetDealMask(true);
    After(0.75f, false, [this, index, quickBackSite] {
      // The collection, 0.2 s in, holds input longer than this.
      if (collectionHolds_ == 0) SetDealMask(false);
      if (table_.SelectedCardsList.empty()) CheckLastCard();
      RefreshOneColumnMask(index, true);
      CalcOneColumnSpace(index);
      RefreshColumnSite(index, !quickBackSite, -1, false, 0);
    });
  } else {
    RefreshColumnSite(index, false, -1, false, 0);
    if (table_.SelectedCardsList.empty()) CheckLastCard();
  }
  return true;
}

// Measures from the tween target, not the current position, since the card above may still be
// gliding. With a movable number of 4, a face-up card at index 3 uses AveSpace and one at index 4
// uses KToASpace.
Vec3 NewGamePage::SlotBelow(int column, int previousCard) const {
  if (previousCard < 0) return ColumnBase(column);
  const CardsDealSpace& space = CardsDealSpaceList[Ix(column)];
  const CardData& p = table_.Card(previousCard);
  float gap = p.IsBack ? space.BackDis
              : p.CardIndex < table_.CardListAbleToMoveNumber[Ix(column)] ? space.AveSpace
                                                                         : space.KToASpace;
  return CardView(previousCard)->TargetPosByTween - Vec3{0, gap, 0};
}

// Passing countBefore as expect makes the refresh place only the cards that had stayed in the
// column; the returned ones are placed by the loop below. If none had stayed, expect is 0 and the
// run starts at the column's base.
void NewGamePage::BackToTheOriginalColumnByTween(bool quickSite) {
  auto result = table_.BackToTheOriginalColumn();
  if (result.column < 0) return;
  int c = result.column;
  CalcOneColumnSpace(c);
  RefreshColumnSite(c, quickSite, result.countBefore, true, 0);
  Vec3 slot = SlotBelow(c, result.previousExposed);
  const float run = CardsDealSpaceList[Ix(c)].KToASpace;
  for (std::size_t k = 0; k < result.returned.size(); ++k) {
    PokerCard* card = CardView(result.returned[k]);
    card->DragOrNot = false;
    // With a slot at y 100 and a run step of 30, three returned cards go to 100, 70 and 40.
    Vec3 target = slot - Vec3{0, run * static_cast<float>(k), 0};
    card->TargetPosByTween = target;
    if (quickSite) {
      card->GetNode().SetParent(dealAreaStorage_[Ix(c)], true);
      card->SetCurrentAndTargetPosition(target);
    } else {
      card->MoveTo(target, 0.1f, 0, true);
    }
  }
}

void NewGamePage::CancelSelectCardList(bool quick) {
  if (table_.SelectedCardsList.empty()) return;
  BackToTheOriginalColumnByTween(quick);
  ResetAllowStatus();
}

// The table's own state is refreshed in either case; maskenable decides whether the views follow.
void NewGamePage::RefreshOneColumnMask(int index, bool maskenable) {
  table_.RefreshOneColumnMask(index);
  if (!maskenable) return;
  const auto& column = table_.Column(index);
  for (std::size_t i = 0; i < column.size(); ++i) {
    CardView(column[i])->SetMaskEnable(table_.IsMasked(index, static_cast<int>(i)));
  }
}

bool NewGamePage::CheckLastCard(int columu) {
  // The id is taken before the table's check, which may turn this card over; the view is then
  // opened, made pressable and scored only if the check reports true.
  int id = table_.ExposedCard(columu);
  if (!table_.CheckLastCard(columu)) return false;
  PokerCard* card = CardView(id);
  card->CardBackToOpen(0.1f, 0);
  card->SetFacePressEnabled(true);
  ScoreModify(ScoreRules::TurnUp);
  return true;
}

void NewGamePage::CheckLastCard() {
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    // Empty columns are skipped because they have no exposed card to ask for.
    if (!table_.Column(c).empty()) CheckLastCard(c);
  }
}

}  // namespace tessaly
