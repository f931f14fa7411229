/*
 * Takes back the last entry of the table's UserStepList: the table model is changed first, then
 * the card views are moved to match what it reports. OnPopStepRelease handles one press; if the
 * step was a collection, it masks the table and leaves the step before it to UndoCompletingStep,
 * which runs 0.9 s later and may schedule itself again. The step list, the deal mask and the score
 * counters are shared by both, so the mask has to stay on between the two halves.
 */
#include "game/table/UndoSteps.h"

#include "game/engine/ScoreRules.h"
#include "game/table/CardMoves.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/GameOutcome.h"
#include "game/table/HintPlayer.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableButtons.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "records/AppGameData.h"
#include "scene/Node.h"

namespace tessaly {

void UndoSteps::OnPopStepRelease() {
  if (ctx_.progress.Status != GameStatus::Playing || ctx_.outcome->GameOver() ||
      ctx_.nodes->DealMaskOn()) {
    return;
  }
  ctx_.progress.StartPlayGame = true;
  ctx_.moves->CancelSelectCardList(true);
  ctx_.hints->ClearHintLine();
  // A refused turn still ends the selection and clears the hint line, but no step or score
  // changes.
  if (!ctx_.timing->TakeUndoTurn()) return;
  SpiderTable& table = ctx_.table;
  if (!table.UserStepList.empty()) {
    UserStep last = table.UserStepList.back();
    UndoUserStep(last);
    ctx_.counters->ScoreModify(ScoreRules::Undo);
    if (last.IsCollection()) {
      // OnPopStepRelease returns at once while this mask is on, so a repeated press can't take
      // back another step before the completing one has followed.
      ctx_.nodes->SetDealMask(true);
      ctx_.counters->ScoreModify(ScoreRules::UndoCollect);
      // The move or row deal that completed the suit follows once the suit is back.
      ctx_.timing->AfterRuleStep(0.9f, false, [this] { UndoCompletingStep(); });
    }
    table.PopUserStep();
    ctx_.counters->StepModify(1);
    ctx_.PlayOneShot("playundo");
  }
  if (table.UserStepList.empty() && ctx_.buttons->UndoUsable()) ShowPopStep(false);
}

void UndoSteps::UndoCompletingStep() {
  ctx_.nodes->SetDealMask(false);
  SpiderTable& table = ctx_.table;
  if (table.UserStepList.empty()) return;
  // A copy, because PopUserStep removes the entry and its kind is still asked for afterwards.
  UserStep completing = table.UserStepList.back();
  UndoUserStep(completing);
  table.PopUserStep();
  if (completing.IsCollection()) {
    // A row deal that completed two suits: the other suit goes back first, at its own cost,
    // and the row after it, so no suit stays on the table without its collection's record.
    ctx_.counters->ScoreModify(ScoreRules::UndoCollect);
    ctx_.nodes->SetDealMask(true);
    ctx_.timing->AfterRuleStep(0.9f, false, [this] { UndoCompletingStep(); });
    return;
  }
  if (table.UserStepList.empty()) ShowPopStep(false);
}

void UndoSteps::UndoRowDeal(const UserStep& step) {
  auto result = ctx_.table.UndoUserStep(step);
  if (!result.applied) return;
  Vec3 target = ctx_.layout->StockPile(result.stockPile);
  for (std::size_t i = 0; i < result.cards.size(); ++i) {
    PokerCard* card = ctx_.cards->View(result.cards[i]);
    // The cards are handled from column 9 down to column 0, each starting 0.05 s after the one
    // before: column 9 leaves at once, column 0 after 0.45 s.
    int column = 9 - static_cast<int>(i);
    card->SetMaskEnable(false);
    card->SetDragEnabled(false);
    card->GetNode().SetParent(ctx_.nodes->SelectionStorage(), true);
    card->OpenToBack(target, 0.4f, static_cast<float>(9 - column) * 0.05f, column, nullptr);
  }
  ctx_.cards->RefreshStockPresses();
  ctx_.counters->ScoreModify(ScoreRules::UndoRowDeal);
  ctx_.counters->ScoreModify(ScoreRules::UndoRowDealBack);
}

void UndoSteps::UndoUserStep(const UserStep& step) {
  if (step.IsRowDeal()) {
    UndoRowDeal(step);
    return;
  }
  SpiderTable& table = ctx_.table;
  ColumnLayout& layout = *ctx_.layout;
  CardViews& cards = *ctx_.cards;
  // Read before the table changes, because afterwards the returning cards lie on top of this one.
  // An out-of-range FromColumn reads column 0 just to keep the lookup valid.
  int previous =
      table.ExposedCard(step.FromColumn >= 0 && step.FromColumn < 10 ? step.FromColumn : 0);
  auto result = table.UndoUserStep(step);
  if (!result.applied) return;
  int c = result.column;
  // The column was empty, so there is no card to hang the returning ones below, whatever was read
  // above.
  if (result.countBefore == 0) previous = -1;
  if (result.turnedBackCard >= 0) {
    PokerCard* p = cards.View(result.turnedBackCard);
    p->SetCardFrontActive(false);
    p->RefreshShadowForColumn(c);
    p->SetBackPressEnabled(false);
    ctx_.counters->ScoreModify(ScoreRules::UndoTurnBack);
  }
  cards.RefreshOneColumnMask(c, true);
  layout.CalcOneColumnSpace(c);
  layout.RefreshColumnSite(c, false, result.countBefore, true, 0);
  Vec3 slot = layout.SlotBelow(c, previous);
  const float run = layout.Space(c).KToASpace;
  bool collection = step.IsCollection();
  for (std::size_t k = 0; k < result.cards.size(); ++k) {
    PokerCard* card = cards.View(result.cards[k]);
    // Each card lies one face-up spacing below the card before it, the first one in the slot
    // itself.
    Vec3 target = slot - Vec3{0, run * static_cast<float>(k), 0};
    card->TargetPosByTween = target;
    card->RefreshShadowForColumn(c);
    card->GetNode().SetParent(ctx_.nodes->SelectionStorage(), true);
    if (collection) {
      card->SetDragEnabled(false);
      // The suit returns card by card: the thirteenth starts after 12 * 0.05 = 0.6 s and lands at
      // 0.8 s, just inside the 0.9 s wait before the completing step is undone. Longer times here
      // need a longer wait there.
      card->MoveTo(target, 0.2f, static_cast<float>(k) * 0.05f, true);
    } else {
      card->MoveTo(target, 0.15f, 0, true);
    }
  }
  // A plain move also took cards off its destination, whose masks and spacing must be worked out
  // again for the shorter column.
  if (!collection) {
    int to = step.ToColumn;
    cards.RefreshOneColumnMask(to, true);
    layout.CalcOneColumnSpace(to);
    layout.RefreshColumnSite(to, false, -1, true, 0);
  }
}

void UndoSteps::ShowPopStep(bool show) { ctx_.buttons->SetUndoUsable(show); }

void UndoSteps::EnableUndoIfNeeded() {
  if (!ctx_.table.UserStepList.empty() && !ctx_.buttons->UndoUsable()) ShowPopStep(true);
}

}  // namespace tessaly
