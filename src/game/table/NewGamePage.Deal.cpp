/*
 * Starts games and deals their cards. The start methods fill in the progress record and call
 * StartGame, which clears the old game and either resumes the saved one or builds a full stock
 * through StartDealtGame. The opening deal is not made here directly: Update sees the full stock,
 * calls Deal52Cards, waits for dealCardTime_ to run out and then calls EndOpeningDeal. From then
 * on a press on the stock's top card deals a row through ClickCardBackToOpen.
 */
#include "game/table/NewGamePage.h"

#include "game/engine/DealText.h"
#include "game/table/CardArtwork.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "platform/Log.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

void NewGamePage::StartNewRandomGame(int mode) {
  // With this flag off, StartGame counts a new play and deals instead of resuming.
  Progress().GameContinue = false;
  Progress().GameScoreMode = mode;
  Progress().IsDailyGame = false;
  Progress().GameWinDeal = false;
  Progress().Intialize();
  StartGame(true);
}

void NewGamePage::StartPreparedGame(const std::vector<CardReStart>& deal, int mode) {
  Progress().GameContinue = false;
  Progress().GameScoreMode = mode;
  Progress().IsDailyGame = false;
  Progress().Intialize();
  Progress().CardReStartList = deal;
  // Tells StartDealtGame to lay out the given list rather than shuffle. It is set after Intialize,
  // as is the list.
  Progress().GameReStart = true;
  // This only reports the problem. StartDealtGame makes the same size test and falls back to a
  // shuffle for the chosen mode.
  if (deal.size() != DealText::FullDeal) {
    Log("Deal has " + std::to_string(deal.size()) +
        " readable entries instead of 104; playing a random shuffle instead");
  }
  StartGame(true);
}

void NewGamePage::StartGame(bool showAd) {
  (void)showAd;  // full-screen advertisements are not shown on the desktop table
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  // A resumed game was counted when it first began.
  if (!Progress().GameContinue) statistics.RecordPlayCount(Progress().GameScoreMode);
  statistics.OlderPlayer = true;
  ++generation_;
  collectionHolds_ = 0;  // their continuations end with the old game
  gameOver_ = false;
  ShowPopStep(false);
  SetWinMask(false);
  HidePanels();
  table_.CardListAbleToMoveNumber.fill(-1);
  StopHints();

  if (Progress().GameContinue) {
    ResumeSavedGame();
  } else {
    StartDealtGame();
  }
  SetText(gameInfoText_, Progress().IsDailyGame  ? "Daily challenge"
                         : Progress().GameWinDeal ? "Winning deal"
                                                 : "Random shuffle");
  SetDealMask(false);
  // A fresh deal still has its whole stock here, so this test concerns a resumed game that may
  // already be finished.
  if (table_.washedCardsList.empty()) CheckIsWin();
  for (auto& space : CardsDealSpaceList) space = CardsDealSpace{};
  // A provisional wait; Deal52Cards replaces it with the length of the actual deal.
  dealCardTime_ = 1.9f;
}

void NewGamePage::StartDealtGame() {
  table_.UserStepList.clear();
  ClearAllDataLists();
  score_ = Progress().GameScore;
  // Adding zero moves still redraws the counter, but ScoreModify returns at once on zero, which is
  // why the score text is set separately below.
  StepModify(0);
  ScoreModify(0);
  SetText(scoreValueNumber_, std::to_string(score_));
  clockTime_ = static_cast<float>(Progress().GameTotalTime);
  CaculateTime(clockTime_, true);
  Progress().StartPlayGame = false;
  if (Progress().GameReStart) {
    if (Progress().CardReStartList.size() == DealText::FullDeal) {
      Init52CardsForRestart();
      Progress().Intialize();
    } else {
      StartRandomCards();
    }
    Progress().GameReStart = false;
  } else {
    StartRandomCards();
  }
}

void NewGamePage::StartRandomCards() {
  // The shuffle is stored before it is laid out, so a later start with GameReStart set can deal
  // the same cards again.
  Progress().CardReStartList = Deck::RandomDeal(Progress().GameScoreMode, random_);
  Init52CardsForRestart();
}

void NewGamePage::Init52CardsForRestart() {
  table_.Init52CardsForRestart(Progress().CardReStartList);
  CreateCardViews();
}

void NewGamePage::CreateCardViews() {
  // This drops the pointers without destroying their nodes; ClearAllDataLists has to run first
  // when old views exist.
  cards_.clear();
  for (std::size_t id = 0; id < table_.Cards.size(); ++id) {
    const CardData& data = table_.Cards[id];
    Node* node = washCardsStorage_->CreateChild("card");
    node->SetLocalPosition(initCardPos_);
    auto* card = node->AddComponent<PokerCard>(*this, static_cast<int>(id));
    card->Initialize(data.CardSuit, data.CardNumber);
    card->SetCurrentAndTargetPosition(StockSlot(data.CardIndex));
    card->SetCardSize(UsePokerBig());
    card->SetCardShadow(false);
    card->SetBackPressEnabled(false);
    // Views are added in id order, so a card's id is also its index in cards_.
    cards_.push_back(card);
  }
}

void NewGamePage::ClearAllDataLists() {
  // The nodes go first, while cards_ still leads to them; selectedCard_ is reset below because it
  // could point at one of them.
  for (PokerCard* card : cards_) card->GetNode().Destroy();
  cards_.clear();
  table_.ClearAllDataLists();
  for (int i = 0; i < hintLayer_->ChildCount(); ++i) hintLayer_->Child(i)->Destroy();
  selectedCard_ = nullptr;
}

// Leaves an empty table with nothing dealt. The displayed figures return to zero, but the code
// here does not write zeros to the progress record.
void NewGamePage::ClearGame() {
  ++generation_;
  collectionHolds_ = 0;
  gameOver_ = false;
  ClearAllDataLists();
  SetText(stepCountsNumber_, "0");
  SetText(scoreValueNumber_, "0");
  score_ = 0;
  clockTime_ = 0;
  CaculateTime(0, true);
  table_.UserStepList.clear();
  ShowPopStep(false);
}

void NewGamePage::Deal52Cards() {
  // Only a full stock can be dealt, so a repeated call after the deal does nothing.
  if (table_.washedCardsList.size() != SpiderTable::CardTotal) return;
  PlayOneShot("dealcard");
  float delay = 0;
  for (const auto& dealt : table_.Deal52Cards()) {
    PokerCard* card = CardView(dealt.card);
    card->SetBackPressEnabled(false);
    card->SetDragEnabled(false);
    card->DragOrNot = false;
    Vec3 slot{dealCardsPosition.x + static_cast<float>(dealt.column) * dealcardAreaDeltaX,
              dealCardsPosition.y - static_cast<float>(dealt.index) * backCardDeltaY, 0};
    Node& node = card->GetNode();
    node.SetParent(dealAreaStorage_[static_cast<std::size_t>(dealt.column)], true);
    node.SetAsFirstSibling();
    card->TargetPosByTween = slot;
    // DealCard returns the time to add before the next card, so the cards leave the stock one
    // after another.
    delay += card->DealCard(slot, delay, dealt.faceUp, false);
  }
  // Update counts this down, leaving half a second after the last step before play opens.
  dealCardTime_ = delay + 0.5f;
  Progress().GameContinue = false;
  Progress().GameReStart = false;
}

void NewGamePage::EndOpeningDeal() {
  table_.EndOpeningDeal();
  // Leaving the Start status keeps Update from coming back here on the next frame.
  Progress().Status = GameStatus::Playing;
  SetDealMask(false);
  RefreshWashedCardListCollider();
}

void NewGamePage::RefreshWashedCardListCollider() {
  const auto& stock = table_.washedCardsList;
  if (stock.empty()) return;
  PokerCard* top = CardView(stock.back());
  top->GetNode().SetAsLastSibling();
  if (stock.size() > 1) {
    // Every stock card loses its press first and the top one gets it back below, so the order
    // matters. A single remaining card skips this loop and gets no shadow here.
    for (int id : stock) {
      PokerCard* card = CardView(id);
      card->SetCardShadow(true);
      card->GetNode().SetActive(true);
      card->SetBackPressEnabled(false);
    }
  }
  top->SetBackPressEnabled(true);
}

// The pressed card is ignored: any accepted press deals one row.
void NewGamePage::ClickCardBackToOpen(PokerCard&) {
  if (Progress().Status != GameStatus::Playing || DealMaskOn()) return;
  Progress().StartPlayGame = true;
  // A picked-up run is let go before the table is checked and changed.
  CancelSelectCardList(true);
  auto check = table_.CanDealRow(Settings().UnlimitedDealCard);
  if (check == SpiderTable::RowDealCheck::TooFewCards) return;
  if (check == SpiderTable::RowDealCheck::EmptyColumn) {
    ShowAlert("EmptyDealCard");
    return;
  }
  // The move is counted only after the checks, so a refused deal costs nothing.
  StepModify(1);
  auto dealt = table_.DealRow();
  float delay = 0;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    PokerCard* card = CardView(dealt[static_cast<std::size_t>(c)]);
    card->DragOrNot = false;
    card->SetFacePressEnabled(true);
    card->SetBackPressEnabled(false);
    card->GetNode().SetParent(dealAreaStorage_[static_cast<std::size_t>(c)], true);
    CalcOneColumnSpace(c);
    int count = static_cast<int>(table_.Column(c).size());
    // DealRow has already added the card to the column, so count - 1 is its index.
    Vec3 slot = RefreshColumnSite(c, false, count - 1, true, delay);
    card->TargetPosByTween = slot;
    delay += card->DealCard(slot, delay, true, true);
  }
  SetDealMask(true);
  // The mask stays on until the row has been dealt. CheckCanCollect then lifts it, or leaves it to
  // the collection it starts.
  After(delay, false, [this] { CheckCanCollect(); });
  RefreshWashedCardListCollider();
  PlayOneShot("miniDeal");
  // If this row completes a suit, the test returns early and CollectCard's continuation takes it
  // up later.
  if (table_.washedCardsList.empty()) RunDeadEndTest();
  EnableUndoIfNeeded();
}

}  // namespace tessaly
