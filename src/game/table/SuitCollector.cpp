/*
 * Takes finished suits off the columns, sends their cards flying to the collection and blocks
 * input until they have landed. The table state, score and win test are settled at once, while the
 * work on the uncovered card waits in a rule step. Several suits can be under way together, so the
 * holds are counted and the last one to end lifts the deal mask.
 */
#include "game/table/SuitCollector.h"

#include "game/engine/ScoreRules.h"
#include "game/table/CardMoves.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/GameOutcome.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"

namespace tessaly {

void SuitCollector::CheckCanCollect() {
  bool collected = false;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (ctx_.table.IsCompleteSuit(c)) {
      CollectCard(c);
      collected = true;
    }
  }
  // When a suit was collected, the mask is left to the delayed step in CollectCard.
  if (!collected) ctx_.nodes->SetDealMask(false);
}

void SuitCollector::CollectCard(int column) {
  SpiderTable& table = ctx_.table;
  auto result = table.CollectCard(column);
  if (result.cards.empty()) return;
  Vec3 target = ctx_.layout->CollectedPile(result.pile);
  for (int id : result.cards) {
    PokerCard* card = ctx_.cards->View(id);
    card->SetDragEnabled(false);
    card->SetMaskEnable(false);
    card->RefreshShadowForColumn(11);
    // The ace leaves at once and the king after 12 * 0.05 = 0.6 s, landing at 1.0 s, just before
    // the 1.1 s step runs.
    float delay = static_cast<float>(table.Card(id).CardNumber - 1) * 0.05f;
    card->MoveToForCollect(target, 0.4f, delay, true);
  }
  // A won game takes no hold and queues no step.
  if (!table.IsWon()) {
    RuleTiming& timing = *ctx_.timing;
    timing.HoldForCollection();
    ctx_.nodes->SetDealMask(true);
    timing.AfterRuleStep(1.1f, false, [this, column] {
      // Every hold taken above is returned here once. With two suits flying, the first step gets 1
      // and leaves the mask on, the second gets 0 and lifts it.
      int holds = ctx_.timing->ReleaseCollectionHold();
      if (holds == 0) ctx_.nodes->SetDealMask(false);
      ctx_.moves->CheckLastCard(column);
      ctx_.cards->RefreshOneColumnMask(column, true);
      ctx_.layout->CalcOneColumnSpace(column);
      ctx_.layout->RefreshColumnSite(column, false, -1, false, 0);
      // The dead-end test waited for the card under the suit.
      if (holds == 0 && ctx_.table.washedCardsList.empty()) ctx_.outcome->RunDeadEndTest();
    });
  }
  ctx_.counters->ScoreModify(ScoreRules::Collect);
  ctx_.PlayOneShot("collect");
  ctx_.outcome->CheckIsWin();
}

}  // namespace tessaly
