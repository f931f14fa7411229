/*
 * Turns short text layouts into a ready SpiderTable and back again, so tests can state positions
 * in words. MakeTable splits each string on white space, has ParseWord read the words, and appends
 * the cards to one shared Cards list; the stock, the columns and the collected pile then refer to
 * cards by their place in that list. ColumnText does the reverse for one column, and PickUp
 * selects cards through the table's own code.
 */
#include "game/engine/TableFixture.h"

#include <sstream>
#include <stdexcept>

namespace tessaly::test {

CardReStart ParseWord(const std::string& word, bool* faceDown) {
  std::string w = word;
  bool down = !w.empty() && w[0] == '#';
  if (down) w = w.substr(1);
  if (faceDown) *faceDown = down;
  if (w.size() < 2) throw std::invalid_argument("bad card word " + word);
  // The suit is the last character whatever the length of the rank: "#10S" has already lost its
  // mark here, which leaves rank "10" and suit S.
  std::string rank = w.substr(0, w.size() - 1);
  char suit = w.back();
  int number = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
  CardSuit s = suit == 'S' ? CardSuit::Spade
             : suit == 'H' ? CardSuit::Heart
             : suit == 'C' ? CardSuit::Club
                           : CardSuit::Diamond;
  return {number, s};
}

static std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

SpiderTable MakeTable(const TableSetup& setup) {
  SpiderTable table;
  auto add = [&](const std::string& word, int location, bool forceBack) {
    bool down = false;
    CardReStart entry = ParseWord(word, &down);
    CardData card;
    card.CardSuit = entry.CardSuit;
    card.CardNumber = entry.CardNumber;
    card.IsBack = forceBack || down;
    card.CardColumn = location;
    table.Cards.push_back(card);
    // The id is the card's place in Cards, so cards may be appended but not reordered once a list
    // holds their ids.
    return static_cast<int>(table.Cards.size()) - 1;
  };
  for (const std::string& w : Words(setup.stock)) {
    int id = add(w, CardLocation::Stock, true);
    table.Card(id).CardIndex = static_cast<int>(table.washedCardsList.size());
    table.washedCardsList.push_back(id);
  }
  for (int c = 0; c < 10; ++c) {
    for (const std::string& w : Words(setup.columns[static_cast<std::size_t>(c)])) {
      int id = add(w, c, false);
      table.Card(id).CardIndex = static_cast<int>(table.DealCardsTotalList[static_cast<std::size_t>(c)].size());
      table.DealCardsTotalList[static_cast<std::size_t>(c)].push_back(id);
    }
    // Runs after the column is filled, since the movable run depends on the finished column.
    table.RefreshOneColumnMask(c);
  }
  for (int s = 0; s < setup.collectedSuits; ++s) {
    for (int n = 1; n <= 13; ++n) {
      CardData card;
      card.CardNumber = n;
      card.IsBack = false;
      card.CardColumn = CardLocation::Collected;
      // The index keeps counting across suits: with two collected, the second ace gets 13.
      card.CardIndex = static_cast<int>(table.CollectionCardsList.size());
      table.Cards.push_back(card);
      table.CollectionCardsList.push_back(static_cast<int>(table.Cards.size()) - 1);
    }
  }
  return table;
}

std::string ColumnText(const SpiderTable& table, int c) {
  // The empty entry lets a card number index the ranks directly: 1 gives A and 13 gives K.
  static const char* kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The order must follow the values of the CardSuit enum, which index this array.
  static const char kSuits[] = {'S', 'H', 'C', 'D'};
  std::string text;
  for (int id : table.Column(c)) {
    const CardData& card = table.Card(id);
    if (!text.empty()) text += ' ';
    if (card.IsBack) text += '#';
    text += kRanks[card.CardNumber];
    text += kSuits[static_cast<int>(card.CardSuit)];
  }
  return text;
}

bool PickUp(SpiderTable& table, int column, int index) {
  table.SelectedCardColumn = column;
  return table.RefreshSelected(index);
}

}  // namespace tessaly::test
