/*
 * Writes the table into a game record and rebuilds it from one. The record holds twelve lists: the
 * stock first, then the ten columns, then the collected cards, and both directions depend on that
 * order. On resuming, the lists are checked before a card is created, then the cards and their
 * views are made together, and finally masks and spacing are worked out afresh. A record that
 * fails the check leads to a new deal instead.
 */
#include "game/table/NewGamePage.h"

#include <string>

#include "game/engine/CardLocation.h"
#include "game/engine/PlayTimeText.h"
#include "game/table/CardArtwork.h"
#include "game/table/PokerCard.h"
#include "platform/Log.h"
#include "records/AppGameData.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

constexpr std::size_t kSavedLists = 12;  // stock, ten columns, collection
constexpr std::size_t kCollectionList = 11;

Position3 ToPosition(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec3(const Position3& p) { return {p.x, p.y, p.z}; }

// The id stored here is the card's position within its list, not its id on the table.
CardOptions Saved(const CardData& card, int id, int column, bool isBack, Vec3 at) {
  CardOptions saved;
  saved.Id = id;
  saved.IsBack = isBack;
  saved.CardNumber = card.CardNumber;
  saved.CardSuit = card.CardSuit;
  saved.CardPosition = ToPosition(at);
  saved.CardColumn = column;
  return saved;
}

// What a saved table must look like before it is rebuilt; empty when it will do. A stored
// record can be damaged or written by a broken build, and a bad card must not reach the table.
std::string CheckSavedTable(const std::vector<std::vector<CardOptions>>& lists) {
  if (lists.size() != kSavedLists)
    return std::to_string(lists.size()) + " card lists instead of 12";
  std::size_t total = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (const CardOptions& card : lists[i]) {
      const auto suit = static_cast<int>(card.CardSuit);
      // Numbers run from 1 to 13 and suits from 0 to 3; one card outside these ranges rejects the
      // whole record.
      if (card.CardNumber < 1 || card.CardNumber > 13 || suit < 0 || suit > 3)
        return "a card that does not exist";
      if (i == 0 && !card.IsBack) return "a face-up card in the stock";
      ++total;
    }
  }
  if (total != SpiderTable::CardTotal) return std::to_string(total) + " cards instead of 104";
  // Collected cards count in suits of 13, so 26 pass and 20 do not.
  if (lists[kCollectionList].size() % 13 != 0) return "a collection not in whole suits";
  return {};
}

}  // namespace

// Repairs single fields where a default will do: an unknown mode becomes 1 and a negative time 0.
// The time is corrected before the missing clock text is made from it.
void NewGamePage::CheckStoredProgress(AppGameData& record) {
  if (record.GameScoreMode != 1 && record.GameScoreMode != 2 && record.GameScoreMode != 4) {
    record.GameScoreMode = 1;
  }
  if (record.GameTotalTime < 0) record.GameTotalTime = 0;
  if (!record.GameTimeShow) {
    record.GameTimeShow = CaculatePlayTime(static_cast<float>(record.GameTotalTime), true);
  }
}

// Fills in the lists and the undo steps, then saves. The score and the time are not touched here,
// so the record keeps the values it already has.
void NewGamePage::GameDataSave(AppGameData& record) {
  // A run held by the pointer goes back into its column first, so every card is in a list.
  CancelSelectCardList(true);
  record.CardOptionsList.assign(kSavedLists, {});
  const auto& stock = table_.washedCardsList;
  for (std::size_t i = 0; i < stock.size(); ++i) {
    PokerCard* view = CardView(stock[i]);
    record.CardOptionsList[0].push_back(Saved(table_.Card(stock[i]), static_cast<int>(i),
                                              CardLocation::Stock, true,
                                              view ? view->CurrentPosition() : Vec3{}));
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    const auto& column = table_.Column(c);
    for (std::size_t j = 0; j < column.size(); ++j) {
      const CardData& card = table_.Card(column[j]);
      PokerCard* view = CardView(column[j]);
      // Ends a running glide first, so that the stored position is where the card comes to rest
      // and not a point on the way.
      if (view) view->CompleteGlide();
      record.CardOptionsList[static_cast<std::size_t>(c) + 1].push_back(Saved(
          card, static_cast<int>(j), c, card.IsBack, view ? view->CurrentPosition() : Vec3{}));
    }
  }
  const auto& collected = table_.CollectionCardsList;
  for (std::size_t k = 0; k < collected.size(); ++k) {
    PokerCard* view = CardView(collected[k]);
    record.CardOptionsList[kCollectionList].push_back(
        Saved(table_.Card(collected[k]), static_cast<int>(k), CardLocation::Collected, false,
              view ? view->CurrentPosition() : Vec3{}));
  }
  record.UserStepList = table_.UserStepList;
  // The clock waits for the player's next action after the game comes back.
  record.StartPlayGame = false;
  record.Save();
}

// The table is cleared before the check, so a false result leaves it empty and the caller has to
// start a game.
bool NewGamePage::GameDataGet(const AppGameData& record) {
  ClearAllDataLists();
  if (const std::string problem = CheckSavedTable(record.CardOptionsList); !problem.empty()) {
    Log("The saved game cannot be resumed: " + problem);
    return false;
  }
  for (std::size_t i = 0; i < kSavedLists; ++i) {
    const auto& list = record.CardOptionsList[i];
    for (std::size_t j = 0; j < list.size(); ++j) {
      const CardOptions& saved = list[j];
      // Ids are given out afresh in list order, and the saved id is not used. With 50 cards in the
      // stock, the first card of column 0 gets id 50.
      const int id = static_cast<int>(table_.Cards.size());
      CardData card;
      card.CardSuit = saved.CardSuit;
      card.CardNumber = saved.CardNumber;
      // For the stock and the collection the list decides the side and the place, whatever the
      // saved card says. Only column cards keep their saved side, and list 1 becomes column 0.
      card.IsBack = i == 0 ? true : i == kCollectionList ? false : saved.IsBack;
      card.CardColumn = i == 0                 ? CardLocation::Stock
                        : i == kCollectionList ? CardLocation::Collected
                                               : static_cast<int>(i) - 1;
      card.CardIndex = static_cast<int>(j);
      table_.Cards.push_back(card);
      if (i == 0) {
        table_.washedCardsList.push_back(id);
      } else if (i == kCollectionList) {
        table_.CollectionCardsList.push_back(id);
      } else {
        table_.DealCardsTotalList[i - 1].push_back(id);
      }
      // The card must already be in table_, because the view reads its data by id.
      CreateSavedCardView(id, saved);
    }
  }
  RefreshWashedCardListCollider();
  StepModify(0);
  table_.UserStepList = record.UserStepList;
  score_ = record.GameScore;
  SetText(scoreValueNumber_, std::to_string(score_));
  // The record is const here, so a negative time is corrected in a local value.
  const int seconds = record.GameTotalTime > 0 ? record.GameTotalTime : 0;
  clockTime_ = static_cast<float>(seconds);
  lasttotalTime_ = clockTime_;
  clockText_ = record.GameTimeShow.value_or(CaculatePlayTime(clockTime_, true));
  SetText(clockValueNumber_, clockText_);
  Progress().Status = GameStatus::Playing;
  EnableUndoIfNeeded();
  return true;
}

// Appends one view for each card, in the same order as table_.Cards, so both grow in step.
void NewGamePage::CreateSavedCardView(int id, const CardOptions& saved) {
  const CardData& data = table_.Card(id);
  Node* node = ContainerFor(data.CardColumn)->CreateChild("card");
  node->SetLocalPosition(ToVec3(saved.CardPosition));
  auto* card = node->AddComponent<PokerCard>(*this, id);
  card->Initialize(data.CardSuit, data.CardNumber);
  card->SetCurrentAndTargetPosition(ToVec3(saved.CardPosition));
  // SlotBelow measures from this target, so it has to be valid even for a card that has never
  // glided.
  card->TargetPosByTween = card->TargetPosition;
  card->SetCardSize(UsePokerBig());
  card->SetCardFrontActive(!data.IsBack);
  card->SetBackPressEnabled(false);
  if (data.CardColumn == CardLocation::Stock) {
    card->SetCardShadow(false);
  } else if (data.CardColumn == CardLocation::Collected) {
    // Of the collected cards, only those numbered 13 have a shadow.
    card->SetCardShadow(data.CardNumber == 13);
  } else {
    card->RefreshShadowForColumn(data.CardColumn);
  }
  cards_.push_back(card);
}

void NewGamePage::ResumeSavedGame() {
  // The clock stays still until OnCardPress accepts a press and sets this again.
  Progress().StartPlayGame = false;
  if (!GameDataGet(AppGameData::Instance())) {
    // Nothing to resume: a new game of the same mode instead.
    Progress().Intialize();
    StartDealtGame();
    return;
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) RefreshOneColumnMask(c, true);
  // Jumps the column cards to places worked out for the present canvas, so their saved positions
  // serve only until this point.
  RefreshAllColumnSite(true);
}

}  // namespace tessaly
