/*
 * Keeps the cards of a game in one array and plays by moving their positions in it between the
 * stock, the columns, the selection and the collection. A pick-up goes through RefreshSelected,
 * then CardsFromSelectedToPlayPool, and BackToTheOriginalColumn takes back what was not placed.
 * Moves, row deals and collections append a UserStep, from which UndoUserStep later reverses the
 * change. CardListAbleToMoveNumber holds where each column's movable run starts; picking up,
 * moving and hints all rely on it, so it has to be refreshed when a column changes.
 */
#include "game/engine/SpiderTable.h"

#include <algorithm>

namespace tessaly {

namespace {
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

SpiderTable::SpiderTable() { CardListAbleToMoveNumber.fill(-1); }

// The lists hold positions in Cards, so they are emptied along with it. UserStepList is not
// touched here.
void SpiderTable::ClearAllDataLists() {
  Cards.clear();
  washedCardsList.clear();
  for (auto& column : DealCardsTotalList) column.clear();
  CollectionCardsList.clear();
  SelectedCardsList.clear();
  CardListAbleToMoveNumber.fill(-1);
  MoveCanCollect = -1;
}

// Appends to what is already there, so a new game needs cleared lists first. The last entry of the
// deal is dealt first, because dealing takes from the back of the stock.
void SpiderTable::Init104CardsForRestart(const std::vector<CardReStart>& deal) {
  for (const CardReStart& entry : deal) {
    CardData card;
    card.CardSuit = entry.CardSuit;
    card.CardNumber = entry.CardNumber;
    card.CardColumn = CardLocation::Stock;
    card.CardIndex = static_cast<int>(washedCardsList.size());
    washedCardsList.push_back(static_cast<int>(Cards.size()));
    Cards.push_back(card);
  }
}

// Cards get new ids in the order stock, columns, collection, and their location and index come
// from where they lie, not from the saved values. The movable starts stay at -1 until
// RefreshOneColumnMask is run for the columns.
void SpiderTable::RestoreSavedTable(SavedLists saved) {
  ClearAllDataLists();
  auto add = [this](CardData card, int location, int index) {
    card.CardColumn = location;
    card.CardIndex = index;
    Cards.push_back(card);
    return static_cast<int>(Cards.size()) - 1;
  };
  for (std::size_t i = 0; i < saved.stock.size(); ++i) {
    saved.stock[i].IsBack = true;
    washedCardsList.push_back(add(saved.stock[i], CardLocation::Stock, static_cast<int>(i)));
  }
  for (int c = 0; c < ColumnCount; ++c) {
    const auto& cards = saved.columns[Ix(c)];
    for (std::size_t i = 0; i < cards.size(); ++i) {
      DealCardsTotalList[Ix(c)].push_back(add(cards[i], c, static_cast<int>(i)));
    }
  }
  for (std::size_t i = 0; i < saved.collection.size(); ++i) {
    saved.collection[i].IsBack = false;
    CollectionCardsList.push_back(add(saved.collection[i], CardLocation::Collected, static_cast<int>(i)));
  }
  UserStepList = std::move(saved.steps);
}

void SpiderTable::PopUserStep() {
  if (!UserStepList.empty()) UserStepList.pop_back();
}

// Reading clears the value, so a completed suit is handed out for collection once.
int SpiderTable::TakeMoveCanCollect() {
  int column = MoveCanCollect;
  MoveCanCollect = -1;
  return column;
}

int SpiderTable::ExposedCard(int c) const {
  const auto& column = Column(c);
  return column.empty() ? -1 : column.back();
}

// The stored start can point past the end while the run is held: a column of 8 with start 5 has 5
// cards left after the pick-up, so the answer is -1.
int SpiderTable::FirstMovableCard(int c) const {
  int start = CardListAbleToMoveNumber[Ix(c)];
  const auto& column = Column(c);
  if (start < 0 || start >= static_cast<int>(column.size())) return -1;
  return column[Ix(start)];
}

void SpiderTable::Renumber(int column) {
  auto& cards = DealCardsTotalList[Ix(column)];
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card(cards[i]).CardColumn = column;
    Card(cards[i]).CardIndex = static_cast<int>(i);
  }
}

// --- opening deal -----------------------------------------------------------------------

std::vector<SpiderTable::DealtCard> SpiderTable::Deal54Cards() {
  std::vector<DealtCard> dealt;
  // Anything but a full stock deals nothing and leaves the table as it was.
  if (washedCardsList.size() != CardTotal) return dealt;
  for (int i = 0; i < OpeningDealCount; ++i) {
    int id = washedCardsList.back();
    washedCardsList.pop_back();
    int column = i % ColumnCount;
    CardData& card = Card(id);
    card.CardColumn = column;
    card.CardIndex = i / ColumnCount;
    // The last ten cards dealt are the exposed ones.
    card.IsBack = i <= 43;
    DealCardsTotalList[Ix(column)].push_back(id);
    dealt.push_back({id, column, i / ColumnCount, !card.IsBack});
  }
  return dealt;
}

// Has to follow Deal54Cards, which does not set the movable starts. Only the last card of each
// column is face up then, so the run starts there; an empty column gets -1.
void SpiderTable::EndOpeningDeal() {
  for (int c = 0; c < ColumnCount; ++c) {
    CardListAbleToMoveNumber[Ix(c)] = static_cast<int>(Column(c).size()) - 1;
  }
}

// --- movable runs -----------------------------------------------------------------------

int SpiderTable::ComputeMovableStart(int column) const {
  // Climbs from the exposed card while the next one up is face up, of the same suit and one
  // higher. Heart 9, spade 7, spade 6, spade 5 gives 1; an empty column gives -1. The exposed
  // card's own face is not looked at.
  const auto& cards = Column(column);
  int count = static_cast<int>(cards.size());
  int start = count - 1;
  if (count < 2) return start;
  const CardData* r = &Card(cards.back());
  for (int i = count - 2; i >= 0; --i) {
    const CardData& card = Card(cards[Ix(i)]);
    if (card.IsBack || card.CardSuit != r->CardSuit || card.CardNumber != r->CardNumber + 1) {
      break;
    }
    r = &card;
    start = i;
  }
  return start;
}

void SpiderTable::RefreshOneColumnMask(int column) {
  CardListAbleToMoveNumber[Ix(column)] = ComputeMovableStart(column);
}

bool SpiderTable::IsMasked(int column, int index) const {
  return index < CardListAbleToMoveNumber[Ix(column)];
}

// --- rows from the stock -------------------------------------------------------------

SpiderTable::RowDealCheck SpiderTable::CanDealRow(bool unlimitedDealCard) const {
  if (washedCardsList.size() < ColumnCount) return RowDealCheck::TooFewCards;
  if (!unlimitedDealCard) {
    bool anyEmpty = false;
    // A start above 0 means cards lie above the movable run. An empty column blocks the row only
    // while some column is like that; if the others are all single runs, the row may be dealt.
    bool anyCovered = false;
    for (int c = 0; c < ColumnCount; ++c) {
      if (Column(c).empty()) anyEmpty = true;
      if (CardListAbleToMoveNumber[Ix(c)] > 0) anyCovered = true;
    }
    if (anyEmpty && anyCovered) return RowDealCheck::EmptyColumn;
  }
  return RowDealCheck::Allowed;
}

std::array<int, SpiderTable::ColumnCount> SpiderTable::DealRow() {
  std::array<int, ColumnCount> dealt{};
  dealt.fill(-1);
  // Only the stock's size is checked here; the rule about empty columns is CanDealRow's, to be
  // asked beforehand.
  if (washedCardsList.size() < ColumnCount) return dealt;
  UserStep step;
  step.FromColumn = CardLocation::Stock;
  step.ToColumn = CardLocation::RowDeal;
  step.CardCount = ColumnCount;
  UserStepList.push_back(step);
  for (int c = 0; c < ColumnCount; ++c) {
    int id = washedCardsList.back();
    washedCardsList.pop_back();
    CardData& card = Card(id);
    card.IsBack = false;
    card.CardColumn = c;
    card.CardIndex = static_cast<int>(Column(c).size());
    DealCardsTotalList[Ix(c)].push_back(id);
    RefreshOneColumnMask(c);
    dealt[Ix(c)] = id;
  }
  return dealt;
}

// Returns true only when a card was really turned, so callers can report or score the turn.
bool SpiderTable::CheckLastCard(int column) {
  int id = ExposedCard(column);
  if (id < 0 || !Card(id).IsBack) return false;
  Card(id).IsBack = false;
  return true;
}

// --- picking up and moving -----------------------------------------------------------

bool SpiderTable::RefreshSelected(int selectIndex) {
  // Works on SelectedCardColumn, which must be set beforehand; an index of -1 means the top of the
  // column. Picked cards keep their CardColumn, which is how SelectionSource later knows where
  // they came from, and the column's movable start is left alone while they are held.
  int c = SelectedCardColumn;
  if (!CardLocation::IsColumn(c)) return false;
  int start = selectIndex == -1 ? 0 : selectIndex;
  if (start < CardListAbleToMoveNumber[Ix(c)]) return false;
  auto& column = DealCardsTotalList[Ix(c)];
  std::vector<int> picked;
  for (int i = std::max(start, 0); i < static_cast<int>(column.size()); ++i) {
    if (!Card(column[Ix(i)]).IsBack) picked.push_back(column[Ix(i)]);
  }
  // Cutting by count removes exactly the picked cards, because a movable run is face up to the end
  // of the column. A lone face-down exposed card is not picked, so nothing is cut.
  column.resize(column.size() - picked.size());
  SelectedCardsList.insert(SelectedCardsList.end(), picked.begin(), picked.end());
  return !SelectedCardsList.empty();
}

std::array<bool, SpiderTable::ColumnCount> SpiderTable::CheckSelectCardAllowMoveIn(
    int selectColumn) const {
  std::array<bool, ColumnCount> allow{};
  if (selectColumn < 0 || SelectedCardsList.empty()) return allow;
  int first = Card(SelectedCardsList.front()).CardNumber;
  int last = Card(SelectedCardsList.back()).CardNumber;
  for (int c = 0; c < ColumnCount; ++c) {
    if (c == selectColumn) continue;
    int exposed = ExposedCard(c);
    if (exposed < 0) {
      allow[Ix(c)] = true;
      continue;
    }
    int wanted = Card(exposed).CardNumber - 1;
    // The held run descends, so a column accepts it if the card it wants lies anywhere between
    // first and last. Holding 9 8 7 6, a column that shows a 9 wants the 8, and 8 7 6 can go
    // there.
    allow[Ix(c)] = first >= wanted && wanted >= last;
  }
  return allow;
}

int SpiderTable::SelectionSource() const {
  return SelectedCardsList.empty() ? -2 : Card(SelectedCardsList.front()).CardColumn;
}

int SpiderTable::FindColumnToAutoMove() const {
  if (SelectedCardsList.empty()) return -1;
  const CardData& f = Card(SelectedCardsList.front());
  int source = f.CardColumn;
  // The passes go from best to worst: a run of the same suit led by a king, a run of the same
  // suit, any card one higher, an empty column. Within a pass the leftmost column wins.
  for (int pass = 1; pass <= 4; ++pass) {
    for (int c = 0; c < ColumnCount; ++c) {
      if (c == source) continue;
      int exposed = ExposedCard(c);
      if (pass == 4) {
        if (exposed < 0) return c;
        continue;
      }
      if (exposed < 0) continue;
      bool fits = Card(exposed).CardNumber == f.CardNumber + 1;
      int firstMovable = FirstMovableCard(c);
      // A movable run has one suit, so its first card also tells the suit of the exposed card.
      bool sameSuit = firstMovable >= 0 && Card(firstMovable).CardSuit == f.CardSuit;
      bool king = firstMovable >= 0 && Card(firstMovable).CardNumber == 13;
      if (pass == 1 && sameSuit && king && fits) return c;
      if (pass == 2 && sameSuit && fits) return c;
      if (pass == 3 && fits) return c;
    }
  }
  return -1;
}

// Places the held cards from a split point on and leaves those before it selected, for
// BackToTheOriginalColumn to return. With totalMatch the first held card itself must fit. A
// refused move writes no step and keeps the selection.
SpiderTable::MoveResult SpiderTable::CardsFromSelectedToPlayPool(int index, bool totalMatch) {
  MoveResult result;
  if (!CardLocation::IsColumn(index) || SelectedCardsList.empty()) return result;
  MoveCanCollect = -1;
  int source = SelectionSource();
  if (index == source) return result;
  auto& destination = DealCardsTotalList[Ix(index)];
  const auto& sourceColumn = Column(source);

  UserStep step;
  step.FromColumn = source;
  step.ToColumn = index;

  if (destination.empty()) {
    // An empty column takes the whole run, whatever card it starts with.
    step.CardCount = static_cast<int>(SelectedCardsList.size());
    // Recorded before CheckLastCard turns the card up; otherwise undo could not know to turn it
    // down again.
    step.PreCardIsBack = !sourceColumn.empty() && Card(sourceColumn.back()).IsBack;
    UserStepList.push_back(step);
    result.placed = SelectedCardsList;
    SelectedCardsList.clear();
    destination = result.placed;
    Renumber(index);
    RefreshOneColumnMask(index);
    // Refreshing before the card is turned is fine, since ComputeMovableStart ignores the face of
    // the exposed card.
    RefreshOneColumnMask(source);
    if (CheckLastCard(source)) result.turnedCard = ExposedCard(source);
    result.moved = true;
    result.toEmpty = true;
    return result;
  }

  const CardData& l = Card(destination.back());
  int split = -1;
  if (totalMatch) {
    if (l.CardNumber == Card(SelectedCardsList.front()).CardNumber + 1) split = 0;
  } else {
    // Onto a 9, a held run of 10 9 8 7 splits at 2: 8 7 are placed and 10 9 stay in hand.
    for (std::size_t i = 0; i < SelectedCardsList.size(); ++i) {
      if (Card(SelectedCardsList[i]).CardNumber == l.CardNumber - 1) {
        split = static_cast<int>(i);
        break;
      }
    }
  }
  if (split < 0) return result;

  result.placed.assign(SelectedCardsList.begin() + split, SelectedCardsList.end());
  SelectedCardsList.resize(Ix(split));
  destination.insert(destination.end(), result.placed.begin(), result.placed.end());
  Renumber(index);
  if (IsCompleteSuit(index)) {
    MoveCanCollect = index;
    result.completesSuit = true;
  }
  step.CardCount = static_cast<int>(result.placed.size());
  // Only a split at 0 really uncovers the source. With cards still in hand, they go back on top of
  // its last card, which must therefore stay face down.
  if (split == 0 && !sourceColumn.empty() && Card(sourceColumn.back()).IsBack) {
    step.PreCardIsBack = true;
    int exposed = sourceColumn.back();
    if (CheckLastCard(source)) result.turnedCard = exposed;
  }
  UserStepList.push_back(step);
  RefreshOneColumnMask(index);
  // With cards left over the stored start is still right, because they return to their old indices
  // and the run begins where it did.
  if (SelectedCardsList.empty()) RefreshOneColumnMask(source);
  result.moved = true;
  result.split = split;
  return result;
}

// Puts the held cards back on the column they came from and writes no step. An empty selection has
// source -2 and only gives an empty result. The count and exposed card reported are those from
// before the return.
SpiderTable::ReturnResult SpiderTable::BackToTheOriginalColumn() {
  ReturnResult result;
  int source = SelectionSource();
  if (!CardLocation::IsColumn(source)) {
    SelectedCardsList.clear();
    return result;
  }
  auto& column = DealCardsTotalList[Ix(source)];
  result.column = source;
  result.countBefore = static_cast<int>(column.size());
  result.previousExposed = column.empty() ? -1 : column.back();
  result.returned = SelectedCardsList;
  column.insert(column.end(), SelectedCardsList.begin(), SelectedCardsList.end());
  SelectedCardsList.clear();
  Renumber(source);
  return result;
}

// --- suits -------------------------------------------------------------------------------

bool SpiderTable::IsCompleteSuit(int column) const {
  const auto& cards = Column(column);
  if (cards.size() < 13) return false;
  const CardData& ace = Card(cards.back());
  if (ace.CardNumber != 1) return false;
  int a = 0;
  // Here a is the last number matched, so the cards upward from the ace must be 1, 2, 3 and so on
  // to 13. Cards above the king do not matter.
  for (int i = static_cast<int>(cards.size()) - 1; a < 13; --i) {
    if (i < 0) return false;
    const CardData& card = Card(cards[Ix(i)]);
    if (card.IsBack || card.CardSuit != ace.CardSuit || card.CardNumber != a + 1) return false;
    a = card.CardNumber;
  }
  return true;
}

SpiderTable::CollectResult SpiderTable::CollectCard(int index) {
  CollectResult result;
  if (!IsCompleteSuit(index)) return result;
  UserStep step;
  step.FromColumn = index;
  step.ToColumn = CardLocation::Collected;
  step.CardCount = 13;
  // Taken before the cards are added: with 26 cards collected, the new suit is pile 2.
  result.pile = static_cast<int>(CollectionCardsList.size() / 13);
  auto& column = DealCardsTotalList[Ix(index)];
  while (!column.empty()) {
    int id = column.back();
    column.pop_back();
    CardData& card = Card(id);
    card.CardColumn = CardLocation::Collected;
    card.CardIndex = static_cast<int>(CollectionCardsList.size());
    CollectionCardsList.push_back(id);
    result.cards.push_back(id);
    // The suit leaves ace first, so the king ends up last in the collection; undo reads it back
    // from the end.
    if (card.CardNumber == 13) break;
  }
  // Only notes that the newly exposed card is face down. Turning it up is a separate CheckLastCard
  // call, which has to come after this.
  step.PreCardIsBack = result.preCardIsBack = !column.empty() && Card(column.back()).IsBack;
  UserStepList.push_back(step);
  RefreshOneColumnMask(index);
  return result;
}

// --- undo --------------------------------------------------------------------------------

SpiderTable::UndoResult SpiderTable::UndoUserStep(const UserStep& step) {
  // Takes cards from the ends of the lists, so steps must be undone newest first. A step that does
  // not fit the table is refused before anything changes. The step stays in UserStepList;
  // PopUserStep removes it.
  UndoResult result;
  if (step.FromColumn == step.ToColumn || step.CardCount < 1) return result;

  if (step.IsRowDeal()) {
    for (int c = 0; c < ColumnCount; ++c) {
      if (Column(c).empty()) return result;  // not the table this step was written for
    }
    // Counted before the cards return: with 20 left in the stock, they become pile 2.
    result.stockPile = static_cast<int>(washedCardsList.size() / 10);
    // Runs against the order of DealRow, so column 0's card lands last on the stock and the same
    // row would be dealt again.
    for (int c = ColumnCount - 1; c >= 0; --c) {
      int id = DealCardsTotalList[Ix(c)].back();
      DealCardsTotalList[Ix(c)].pop_back();
      CardData& card = Card(id);
      card.IsBack = true;
      card.CardColumn = CardLocation::Stock;
      card.CardIndex = static_cast<int>(washedCardsList.size());
      washedCardsList.push_back(id);
      result.cards.push_back(id);
      RefreshOneColumnMask(c);
    }
    result.applied = true;
    return result;
  }

  bool fromCollection = step.IsCollection();
  if (!step.IsMove() && !fromCollection) return result;
  std::vector<int>& origin =
      fromCollection ? CollectionCardsList : DealCardsTotalList[Ix(step.ToColumn)];
  if (static_cast<int>(origin.size()) < step.CardCount) return result;

  auto& column = DealCardsTotalList[Ix(step.FromColumn)];
  result.column = step.FromColumn;
  result.countBefore = static_cast<int>(column.size());
  // Must happen before the cards go back, while the last card of the column is still the one the
  // step had uncovered.
  if (!column.empty() && step.PreCardIsBack && !Card(column.back()).IsBack) {
    Card(column.back()).IsBack = true;
    result.turnedBackCard = column.back();
  }
  if (fromCollection) {
    // King first, ace last: the suit goes back as it lay.
    for (int k = 0; k < step.CardCount; ++k) {
      result.cards.push_back(origin[origin.size() - 1 - Ix(k)]);
    }
  } else {
    result.cards.assign(origin.end() - step.CardCount, origin.end());
  }
  origin.resize(origin.size() - Ix(step.CardCount));
  column.insert(column.end(), result.cards.begin(), result.cards.end());
  Renumber(step.FromColumn);
  RefreshOneColumnMask(step.FromColumn);
  if (fromCollection) {
    for (std::size_t i = 0; i < CollectionCardsList.size(); ++i) {
      Card(CollectionCardsList[i]).CardIndex = static_cast<int>(i);
    }
  } else {
    Renumber(step.ToColumn);
    RefreshOneColumnMask(step.ToColumn);
  }
  result.applied = true;
  return result;
}

// --- hints -------------------------------------------------------------------------------

void SpiderTable::CheckCardCanMove(int f, std::vector<HintCardObj>& hints, bool& found) const {
  // Needs a column with cards and a start that is not -1, which HintOperate checks. At most one
  // hint is added for the column: the leftmost target in the best pass that has one.
  int a = CardListAbleToMoveNumber[Ix(f)];
  const CardData& temp = Card(Column(f)[Ix(a)]);
  int n = temp.CardNumber;
  bool acesUp = Card(ExposedCard(f)).CardNumber == 1;
  for (int pass = 1; pass <= 4; ++pass) {
    for (int c = 0; c < ColumnCount; ++c) {
      if (c == f || Column(c).empty()) continue;
      const CardData& first = Card(FirstMovableCard(c));
      int m = Card(ExposedCard(c)).CardNumber;
      bool sameSuit = first.CardSuit == temp.CardSuit;
      bool hit = false;
      int start = a;
      switch (pass) {
        case 1:
          // The lower part of an ace-ending run that finishes a king-led run of its suit.
          hit = sameSuit && acesUp && first.CardNumber == 13 && m <= n && m >= 2;
          // For a run 7 to 1 starting at a and a king-led run ending in 5, this gives a + 7 - 5 +
          // 1 = a + 3, the index of the 4.
          start = a + n - m + 1;
          break;
        case 2:
          hit = sameSuit && first.CardNumber == 13 && m == n + 1;
          break;
        case 3:
          hit = sameSuit && m == n + 1;
          break;
        default:
          hit = m == n + 1;
          break;
      }
      if (hit) {
        found = true;
        hints.emplace_back(f, c, start);
        return;
      }
    }
  }
}

// Tries moves of runs, then an empty column, then a row from the stock, then lower parts of runs,
// each only if the ones before gave nothing. In testMode it stops at the first find, and only the
// return value counts, as not every branch fills the list.
bool SpiderTable::HintOperate(bool testMode, std::vector<HintCardObj>& hints) const {
  hints.clear();
  bool found = false;
  for (int c = 0; c < ColumnCount; ++c) {
    if (Column(c).empty() || CardListAbleToMoveNumber[Ix(c)] < 0) continue;
    CheckCardCanMove(c, hints, found);
    if (testMode && found) return true;
  }
  if (hints.empty()) {
    for (int c = 0; c < ColumnCount; ++c) {
      if (!Column(c).empty()) continue;
      found = true;
      if (testMode) return true;
      hints.emplace_back(-1, c, -1);
      break;
    }
  }
  // No column is empty by this point, so CanDealRow's rule about empty columns cannot stand in the
  // way.
  if (hints.empty() && !washedCardsList.empty()) {
    found = true;
    if (testMode) return true;
    hints.emplace_back(-2, -1, -1);
  }
  if (hints.empty()) found = AddLowerPartMoves(testMode, hints);
  return found;
}

bool SpiderTable::AddLowerPartMoves(bool testMode, std::vector<HintCardObj>& hints) const {
  // The searches above start runs at their first card (or finish a suit); any lower part
  // of a run onto a card one higher is a move as well.
  bool found = false;
  for (int f = 0; f < ColumnCount; ++f) {
    const auto& from = Column(f);
    int a = CardListAbleToMoveNumber[Ix(f)];
    // A completed suit is about to be collected, not taken apart.
    if (from.empty() || a < 0 || IsCompleteSuit(f)) continue;
    // Starts one past the run's first card, since CheckCardCanMove has already tried the whole
    // run. With 9 8 7 and a column showing an 8, the 7 alone is offered. Unlike that search, this
    // one lists every fitting target.
    for (int start = a + 1; start < static_cast<int>(from.size()); ++start) {
      int n = Card(from[Ix(start)]).CardNumber;
      for (int c = 0; c < ColumnCount; ++c) {
        if (c == f || Column(c).empty() || Card(ExposedCard(c)).CardNumber != n + 1) continue;
        if (testMode) return true;
        found = true;
        hints.emplace_back(f, c, start);
      }
    }
  }
  return found;
}

bool SpiderTable::HasAnyMove() const {
  // A suit completed by the last move is still on the table until its collection runs;
  // the table it leaves behind is the one to judge, so the game is not over yet.
  for (int c = 0; c < ColumnCount; ++c) {
    if (IsCompleteSuit(c)) return true;
  }
  std::vector<HintCardObj> hints;
  return HintOperate(true, hints);
}

// --- checks ------------------------------------------------------------------------------

std::string SpiderTable::CheckInvariants() const {
  // Counts how often each card turns up in the lists; exactly once is the rule. The method returns
  // the first broken rule as text, or an empty string when all hold.
  std::vector<int> seen(Cards.size(), 0);
  auto visit = [&](const std::vector<int>& list, const char* where) -> std::string {
    for (int id : list) {
      if (id < 0 || id >= static_cast<int>(Cards.size())) return std::string("bad id in ") + where;
      if (++seen[Ix(id)] > 1) return std::string("card in two lists: ") + where;
    }
    return {};
  };
  std::string error = visit(washedCardsList, "stock");
  for (int c = 0; c < ColumnCount && error.empty(); ++c) error = visit(Column(c), "column");
  if (error.empty()) error = visit(CollectionCardsList, "collection");
  if (error.empty()) error = visit(SelectedCardsList, "selection");
  if (!error.empty()) return error;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] != 1) return "card " + std::to_string(i) + " in no list";
  }
  if (CollectionCardsList.size() % 13 != 0) return "collection not in groups of 13";
  for (int c = 0; c < ColumnCount; ++c) {
    const auto& cards = Column(c);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const CardData& card = Card(cards[i]);
      if (card.CardColumn != c || card.CardIndex != static_cast<int>(i)) {
        return "column " + std::to_string(c) + " card " + std::to_string(i) + " misfiled";
      }
    }
    // Compared only with nothing in hand, because a pick-up leaves the source's start as it was.
    if (SelectedCardsList.empty() && CardListAbleToMoveNumber[Ix(c)] != ComputeMovableStart(c)) {
      return "column " + std::to_string(c) + " movable run is stale";
    }
  }
  for (int id : washedCardsList) {
    if (Card(id).CardColumn != CardLocation::Stock || !Card(id).IsBack) return "stock card misfiled";
  }
  for (int id : CollectionCardsList) {
    if (Card(id).CardColumn != CardLocation::Collected) return "collected card misfiled";
  }
  return {};
}

}  // namespace tessaly
