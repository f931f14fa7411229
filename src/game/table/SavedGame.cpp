/*
 * Copies the live table into twelve flat card lists in the progress record, and builds a table
 * again from such lists. List 0 is the stock, lists 1 to 10 the columns and list 11 the
 * collection; writing, checking and reading all rely on that order. Reading empties the table
 * first and refuses a damaged record before any card is rebuilt. The list of saved cards walks the
 * lists in the same order, so its positions match the ids of the rebuilt cards. The repair of mode
 * and clock is separate and never looks at the cards.
 */
#include "game/table/SavedGame.h"

#include "game/engine/CardLocation.h"
#include "game/engine/PlayTimeText.h"

namespace tessaly::SavedGame {

namespace {

constexpr std::size_t kSavedLists = 12;  // stock, ten columns, collection
// The last list; column c sits at index c + 1, so the ten columns fill 1 to 10.
constexpr std::size_t kCollectionList = 11;

Position3 ToPosition(Vec3 v) { return {v.x, v.y, v.z}; }

// The saved Id is the card's place within its own pile, not its id on the table. The side is
// passed in because stock cards are stored face down and collected ones face up, whatever the card
// itself says.
CardOptions Saved(const CardData& card, int index, int column, bool isBack, Vec3 at) {
  CardOptions saved;
  saved.Id = index;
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
  // This test comes first because the later code indexes the lists up to 11 without checking
  // again.
  if (lists.size() != kSavedLists)
    return std::to_string(lists.size()) + " card lists instead of 12";
  std::size_t total = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (const CardOptions& card : lists[i]) {
      // As a number the suit can be range-checked, since a damaged record may hold a value outside
      // the enum.
      const auto suit = static_cast<int>(card.CardSuit);
      if (card.CardNumber < 1 || card.CardNumber > 13 || suit < 0 || suit > 3)
        return "a card that does not exist";
      if (i == 0 && !card.IsBack) return "a face-up card in the stock";
      ++total;
    }
  }
  if (total != SpiderTable::CardTotal) return std::to_string(total) + " cards instead of 104";
  // Each collected suit is 13 cards: 0 or 26 pass, 27 is refused.
  if (lists[kCollectionList].size() % 13 != 0) return "a collection not in whole suits";
  return {};
}

// Only suit, number and side go back to the table; pile and order come from the list the card
// stands in.
CardData Restored(const CardOptions& saved) {
  CardData card;
  card.CardSuit = saved.CardSuit;
  card.CardNumber = saved.CardNumber;
  card.IsBack = saved.IsBack;
  return card;
}

}  // namespace

void CheckStoredProgress(AppGameData& record) {
  if (record.GameScoreMode != 1 && record.GameScoreMode != 2 && record.GameScoreMode != 4) {
    record.GameScoreMode = 1;
  }
  if (record.GameTotalTime < 0) record.GameTotalTime = 0;
  // Comes after the clock is clamped, so a rebuilt text never shows a negative time.
  if (!record.GameTimeShow) {
    record.GameTimeShow = CalculatePlayTime(static_cast<float>(record.GameTotalTime), true);
  }
}

void Write(const SpiderTable& table, const std::function<Vec3(int id)>& drawnAt,
           AppGameData& record) {
  // Replaces whatever lists the record held, so writing twice into one record does not pile up
  // cards.
  record.CardOptionsList.assign(kSavedLists, {});
  const auto& stock = table.washedCardsList;
  for (std::size_t i = 0; i < stock.size(); ++i) {
    record.CardOptionsList[0].push_back(Saved(table.Card(stock[i]), static_cast<int>(i),
                                              CardLocation::Stock, true, drawnAt(stock[i])));
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    const auto& column = table.Column(c);
    for (std::size_t j = 0; j < column.size(); ++j) {
      const CardData& card = table.Card(column[j]);
      record.CardOptionsList[static_cast<std::size_t>(c) + 1].push_back(
          Saved(card, static_cast<int>(j), c, card.IsBack, drawnAt(column[j])));
    }
  }
  const auto& collected = table.CollectionCardsList;
  for (std::size_t k = 0; k < collected.size(); ++k) {
    record.CardOptionsList[kCollectionList].push_back(
        Saved(table.Card(collected[k]), static_cast<int>(k), CardLocation::Collected, false,
              drawnAt(collected[k])));
  }
  record.UserStepList = table.UserStepList;
  // The clock waits for the player's next action after the game comes back.
  record.StartPlayGame = false;
}

std::string Read(const AppGameData& record, SpiderTable& table) {
  table.ClearAllDataLists();
  if (std::string problem = CheckSavedTable(record.CardOptionsList); !problem.empty())
    return problem;
  const auto& lists = record.CardOptionsList;
  SpiderTable::SavedLists saved;
  for (const CardOptions& card : lists[0]) saved.stock.push_back(Restored(card));
  for (std::size_t c = 0; c < SpiderTable::ColumnCount; ++c) {
    for (const CardOptions& card : lists[c + 1]) saved.columns[c].push_back(Restored(card));
  }
  for (const CardOptions& card : lists[kCollectionList]) saved.collection.push_back(Restored(card));
  saved.steps = record.UserStepList;
  // The lists are handed over in one call, after the whole record has passed the check.
  table.RestoreSavedTable(std::move(saved));
  return {};
}

// The pointers lead into the record, so they hold only while it lives and its card lists stay
// unchanged. With 50 cards in the stock, entry 50 is the first card of the first filled column.
std::vector<const CardOptions*> SavedCards(const AppGameData& record) {
  std::vector<const CardOptions*> cards;
  for (const auto& list : record.CardOptionsList) {
    for (const CardOptions& card : list) cards.push_back(&card);
  }
  return cards;
}

}  // namespace tessaly::SavedGame
