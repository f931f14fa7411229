/*
 * Takes back recorded steps of the running game. A press takes the newest entry of
 * table_.UserStepList, has the table reverse it in its data, then sends the card views to match
 * and adjusts score and step count. Undoing a collected suit leaves the step that completed it on
 * the list, so UndoCompletingStep follows 0.9 s later, with the deal mask on to keep other presses
 * out.
 */
#include "game/table/NewGamePage.h"

#include "game/engine/ScoreRules.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "scene/Node.h"

namespace tessaly {

namespace {
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void NewGamePage::OnPopStepRelease() {
  if (Progress().Status != GameStatus::Playing || gameOver_ || DealMaskOn()) return;
  Progress().StartPlayGame = true;
  CancelSelectCardList(true);
  if (!hintLine_.empty()) {
    hintLine_.clear();
    SetText(hintText_, "");
  }
  // A press that comes too soon ends here, after it has already dropped the selection and the hint
  // line.
  if (popStepTime_ > 0) return;
  popStepTime_ = 0.2f;
  auto& steps = table_.UserStepList;
  if (!steps.empty()) {
    UserStep last = steps.back();
    UodoUserStep(last);
    ScoreModify(ScoreRules::Undo);
    if (last.IsCollection()) {
      SetDealMask(true);
      ScoreModify(ScoreRules::UndoCollect);
      // The move or row deal that completed the suit follows once the suit is back.
      After(0.9f, false, [this] { UndoCompletingStep(); });
    }
    steps.pop_back();
    StepModify(1);
    PlayOneShot("playundo");
  }
  if (steps.empty() && UndoUsable()) ShowPopStep(false);
}

// Lifts the mask before the empty check, so no path leaves the table blocked; only a further
// collection raises it again.
void NewGamePage::UndoCompletingStep() {
  SetDealMask(false);
  auto& list = table_.UserStepList;
  if (list.empty()) return;
  UserStep completing = list.back();
  UodoUserStep(completing);
  list.pop_back();
  if (completing.IsCollection()) {
    // A row deal that completed two suits: the other suit goes back first, at its own cost,
    // and the row after it, so no suit stays on the table without its collection's record.
    ScoreModify(ScoreRules::UndoCollect);
    SetDealMask(true);
    After(0.9f, false, [this] { UndoCompletingStep(); });
    return;
  }
  if (list.empty()) ShowPopStep(false);
}

void NewGamePage::UodoUserStep(const UserStep& step) {
  if (step.IsRowDeal()) {
    auto result = table_.UodoUserStep(step);
    if (!result.applied) return;
    float offset = static_cast<float>(result.stockPile) * 20;
    Vec3 target = initCardPos_ + (portrait_ ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0});
    for (std::size_t i = 0; i < result.cards.size(); ++i) {
      PokerCard* card = CardView(result.cards[i]);
      // Cards go back from the right: index 0 belongs to column 9 and starts at once, index 9 to
      // column 0 and starts after 0.45 s.
      int column = 9 - static_cast<int>(i);
      card->SetMaskEnable(false);
      card->SetDragEnabled(false);
      card->GetNode().SetParent(selectList_, true);
      card->OpenToBack(target, 0.4f, static_cast<float>(9 - column) * 0.05f, column, nullptr);
    }
    RefreshWashedCardListCollider();
    ScoreModify(ScoreRules::UndoRowDeal);
    ScoreModify(ScoreRules::UndoRowDealBack);
    return;
  }

  // Read before the table changes, since the returning cards must hang below the card that is
  // exposed now. The fallback to 0 only keeps the index in range.
  int previous = table_.ExposedCard(step.FromColumn >= 0 && step.FromColumn < 10 ? step.FromColumn : 0);
  auto result = table_.UodoUserStep(step);
  if (!result.applied) return;
  int c = result.column;
  if (result.countBefore == 0) previous = -1;
  if (result.turnedBackCard >= 0) {
    PokerCard* p = CardView(result.turnedBackCard);
    p->SetCardFrontActive(false);
    p->RefreshShadowForColumn(c);
    p->SetBackPressEnabled(false);
    ScoreModify(ScoreRules::UndoTurnBack);
  }
  RefreshOneColumnMask(c, true);
  CalcOneColumnSpace(c);
  RefreshColumnSite(c, false, result.countBefore, true, 0);
  Vec3 slot = SlotBelow(c, previous);
  const float run = CardsDealSpaceList[Ix(c)].KToASpace;
  bool collection = step.IsCollection();
  for (std::size_t k = 0; k < result.cards.size(); ++k) {
    PokerCard* card = CardView(result.cards[k]);
    // Each card sits one run space lower: with a space of 30, the third card (k = 2) lands 60
    // below the slot.
    Vec3 target = slot - Vec3{0, run * static_cast<float>(k), 0};
    card->TargetPosByTween = target;
    card->RefreshShadowForColumn(c);
    card->GetNode().SetParent(selectList_, true);
    if (collection) {
      card->SetDragEnabled(false);
      // For 13 cards the last one starts at 0.6 s and lands at 0.8 s, just before the completing
      // step is undone at 0.9 s.
      card->MoveTo(target, 0.2f, static_cast<float>(k) * 0.05f, true);
    } else {
      card->MoveTo(target, 0.15f, 0, true);
    }
  }
  if (!collection) {
    int to = step.ToColumn;
    RefreshOneColumnMask(to, true);
    CalcOneColumnSpace(to);
    RefreshColumnSite(to, false, -1, true, 0);
  }
}

void NewGamePage::ShowPopStep(bool show) {
  if (btnPopStep_) btnPopStep_->SetUsable(show);
}

void NewGamePage::EnableUndoIfNeeded() {
  if (!table_.UserStepList.empty() && !UndoUsable()) ShowPopStep(true);
}

}  // namespace tessaly
