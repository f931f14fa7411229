/*
 * Checks the solver's compact position: how it deals, which actions it allows and lists, and how
 * it applies, reverts, packs and hashes them. Layouts come either from a full shuffled deal or
 * from hand-made columns with face-down counts and stock rows. Hand-made cases pin single rules,
 * while random play runs the same actions on the position and on SimpleTable and compares the two
 * after each step. Undo records are then unwound newest first, with hashes saved before each
 * action showing that the earlier position is back.
 */
#include "solver/Position.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SimpleTable.h"

namespace tessaly::solver {
namespace {

Card S(int n) { return Card::Make(Suit::Spade, n); }
Card H(int n) { return Card::Make(Suit::Heart, n); }

// A column of the given cards, bottom first.
std::vector<Card> Descending(Suit suit, int from, int to) {
  std::vector<Card> cards;
  // Both ends are included, so 13 down to 9 gives five cards; a start below the end gives an empty
  // column.
  for (int n = from; n >= to; --n) {
    cards.push_back(Card::Make(suit, n));
  }
  return cards;
}

DealList RandomDeal(int mode, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  return Deck::Shuffled(mode, random);
}

TEST(PositionTest, OpeningDealTakesEntriesFromTheTop) {
  DealList deal = RandomDeal(4, 7);
  Position p = Position::FromDeal(deal);
  for (int c = 0; c < 10; ++c) {
    // The opening deals 54 cards, 4 columns of 6 and 6 of 5, and only the last card of a column is
    // face up.
    int length = c < 4 ? 6 : 5;
    ASSERT_EQ(p.Length(c), length) << "column " << c;
    EXPECT_EQ(p.FaceDown(c), length - 1) << "column " << c;
    for (int k = 0; k < length; ++k) {
      // Index 0 is the bottom card. Column 0 starts with entry 103, and column 3's sixth card is
      // 103 - 53 = entry 50, the last one the opening uses.
      EXPECT_EQ(p.At(c, k), deal[103 - (10 * k + c)]) << "column " << c << " index " << k;
    }
  }
  // The face-up cards are entries 59 down to 50, dealt from column 4 round to column 3.
  const int exposedEntry[10] = {53, 52, 51, 50, 59, 58, 57, 56, 55, 54};
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(p.At(c, p.Length(c) - 1), deal[exposedEntry[c]]) << "column " << c;
    EXPECT_EQ(Position::ExposedEntry(c), exposedEntry[c]);
  }
  EXPECT_EQ(p.RowsLeft(), 5);
}

TEST(PositionTest, RowsComeFromEntry49Down) {
  DealList deal = RandomDeal(1, 3);
  Position p = Position::FromDeal(deal);
  for (int row = 0; row < 5; ++row) {
    ASSERT_TRUE(p.CanDeal());
    std::vector<int> before(10);
    // The lengths must be noted before Apply, since they show afterwards whether a column simply
    // grew by one card or lost a completed suit.
    for (int c = 0; c < 10; ++c) before[c] = p.Length(c);
    p.Apply(Action::Deal());
    for (int c = 0; c < 10; ++c) {
      // A dealt card may complete a suit and leave at once; otherwise it is the exposed card.
      if (p.Length(c) == before[c] + 1) {
        // The first row starts at entry 49 in column 0, and the last ends at 49 - 40 - 9 = entry 0
        // in column 9, which uses up the deal.
        EXPECT_EQ(p.At(c, before[c]), deal[49 - 10 * row - c]) << "row " << row << " col " << c;
      }
    }
  }
  EXPECT_EQ(p.RowsLeft(), 0);
  EXPECT_FALSE(p.CanDeal());
}

TEST(PositionTest, DealNeedsNoEmptyColumnUnlessAllOthersAreOneRun) {
  std::vector<Position::Row> oneRow(1);
  for (auto& card : oneRow[0]) card = S(5);
  struct Case {
    const char* what;
    std::vector<std::vector<Card>> columns;
    std::vector<int> faceDown;
    bool allowed;
  };
  // Columns left off the list are empty. An empty column blocks the deal as soon as another column
  // holds anything beyond one movable run, be it a face-down card or a face-up card of another
  // suit, as with 9S under 8H.
  const std::vector<Case> cases = {
      {"no empty column, face-down cards left", {{S(3), S(9)}, {S(4)}, {S(4)}, {S(4)}, {S(4)},
       {S(4)}, {S(4)}, {S(4)}, {S(4)}, {S(4)}}, {1}, true},
      {"empty column and a face-down card", {{S(3), S(9)}, {}, {S(4)}}, {1}, false},
      {"empty column and a card above a broken run", {{S(9), H(8)}, {}, {S(4)}}, {0}, false},
      {"empty columns and single runs only", {{S(9), S(8), S(7)}, {}, {H(4)}}, {0}, true},
      {"every column empty", {}, {}, true},
  };
  for (const Case& c : cases) {
    Position p = Position::FromColumns(c.columns, c.faceDown, oneRow);
    EXPECT_EQ(p.CanDeal(), c.allowed) << c.what;
    // The general legality check must give the same answer as CanDeal, or a search could play a
    // row that the rules refuse.
    EXPECT_EQ(p.IsLegal(Action::Deal()), c.allowed) << c.what;
  }
  // The columns here would allow a deal, as the only filled one is a single run, so the refusal
  // can come only from the missing stock.
  Position noStock = Position::FromColumns({{S(4)}}, {}, {});
  EXPECT_FALSE(noStock.CanDeal());
}

TEST(PositionTest, MovesFollowTheRunRules) {
  // Column 0: 9S 8S 7H (only 7H movable); column 1: 10S 9H 8H 7H 6H; column 2: 8D-like 8S;
  // column 3 empty.
  Position p = Position::FromColumns(
      {{S(9), S(8), H(7)}, {S(10), H(9), H(8), H(7), H(6)}, {S(3), S(8)}, {}, {S(13)}},
      {0, 0, 1, 0, 0}, {});
  struct Case {
    Action action;
    bool legal;
    const char* what;
  };
  // A move names the source column, the destination and how many cards to take from the exposed
  // end: two cards from column 1 are 7H 6H. The cards taken must share a suit and descend by one,
  // but the destination only has to be one higher, so 7H may go onto 8S.
  const std::vector<Case> cases = {
      {Action::Move(0, 2, 1), true, "7H onto 8S"},
      {Action::Move(0, 2, 2), false, "8S 7H is not one suit"},
      {Action::Move(1, 2, 2), true, "lower part 7H 6H onto 8S"},
      {Action::Move(1, 2, 3), false, "8H 7H 6H does not start one below 8S"},
      {Action::Move(1, 0, 4), false, "the run is only four cards but 9H does not fit 7H"},
      {Action::Move(1, 3, 4), true, "whole run into the empty column"},
      {Action::Move(1, 3, 2), true, "part of a run into the empty column"},
      {Action::Move(1, 3, 5), false, "10S is not part of the run"},
      {Action::Move(4, 1, 1), false, "king onto a six"},
      {Action::Move(2, 2, 1), false, "onto its own column"},
      {Action::Move(3, 0, 1), false, "from an empty column"},
  };
  for (const Case& c : cases) EXPECT_EQ(p.IsLegal(c.action), c.legal) << c.what;

  std::vector<Action> listed;
  p.LegalActions(listed, false);
  // The list is built separately from the single check, so both must agree on the refused actions
  // as well as on the allowed ones.
  for (const Case& c : cases) {
    bool found = std::find(listed.begin(), listed.end(), c.action) != listed.end();
    EXPECT_EQ(found, c.legal) << "listed: " << c.what;
  }
}

TEST(PositionTest, FocusedActionsLeaveOutMovesThatRarelyHelp) {
  // Column 0 shows the run 9H 8H 7H over a face-up 10S; columns 3 and 6 are empty. One row
  // is left, so columns are not yet interchangeable.
  Position::Row row;
  // The row's cards play no part in the cases; it only keeps the stock from being empty.
  row.fill(S(1));
  Position p = Position::FromColumns(
      {{S(10), H(9), H(8), H(7)}, {S(9)}, {H(8)}, {}, {S(5)}, {S(13)}, {}, {H(10)}}, {}, {row});
  struct Case {
    Action action;
    bool focused;
    const char* what;
  };
  const std::vector<Case> cases = {
      {Action::Move(0, 1, 2), false, "8H 7H split off onto 9S, another suit"},
      {Action::Move(0, 2, 1), true, "7H split off onto 8H, its own suit"},
      {Action::Move(0, 7, 3), true, "the whole run onto 10H"},
      {Action::Move(1, 7, 1), true, "9S onto 10H empties its column"},
      {Action::Move(0, 3, 3), true, "the run into the first empty column"},
      {Action::Move(0, 3, 1), true, "part of the run into the first empty column"},
      {Action::Move(0, 6, 3), false, "the run into the second empty column"},
      {Action::Move(4, 3, 1), false, "a whole column into an empty one"},
      {Action::Deal(), false, "no row while a column is empty and others are not one run"},
  };
  std::vector<Action> every;
  std::vector<Action> focused;
  // The full list is the yardstick for the focused one, telling a move that was left out on
  // purpose from one that was never legal.
  p.LegalActions(every, false);
  p.LegalActions(focused, false, true);
  for (const Case& c : cases) {
    bool legal = std::find(every.begin(), every.end(), c.action) != every.end();
    bool kept = std::find(focused.begin(), focused.end(), c.action) != focused.end();
    EXPECT_EQ(kept, c.focused) << c.what;
    // The moves in the table are all legal whether kept or not. The deal is the exception: with
    // empty columns and 10S under the hearts run, it must be missing from the full list too.
    EXPECT_EQ(legal, c.focused || c.action.kind == Action::Kind::Move) << c.what;
  }
  // Focusing may only drop actions; one that the full list lacks would let the search make an
  // illegal move.
  for (const Action& action : focused) {
    EXPECT_NE(std::find(every.begin(), every.end(), action), every.end()) << action.ToText();
  }
}

TEST(PositionTest, MoveTurnsUpTheExposedCardAndCollectsACompletedSuit) {
  // 8H..AH onto KH..9H completes hearts; the face-down 4S under the king then turns up.
  std::vector<Card> kings = {S(4)};
  for (Card c : Descending(Suit::Heart, 13, 9)) kings.push_back(c);
  std::vector<Card> low = {S(2)};
  for (Card c : Descending(Suit::Heart, 8, 1)) low.push_back(c);
  Position p = Position::FromColumns({kings, low, {S(6)}}, {1, 1, 0}, {});
  std::uint64_t before = p.Hash();
  // One action sets off the whole chain: eight cards join the five from king to nine, the thirteen
  // leave, and the card left at the end of both columns turns up. The single undo record has to
  // take all of that back.
  Position::Undo undo = p.Apply(Action::Move(1, 0, 8));
  EXPECT_EQ(p.Collected(), 1);
  EXPECT_EQ(p.Length(0), 1);
  EXPECT_EQ(p.FaceDown(0), 0) << "the card under the collected suit turns up";
  EXPECT_EQ(p.Length(1), 1);
  EXPECT_EQ(p.FaceDown(1), 0) << "the card the move exposed turns up";
  p.Revert(undo);
  EXPECT_EQ(p.Hash(), before);
  EXPECT_EQ(p.Collected(), 0);
  EXPECT_EQ(p.FaceDown(0), 1);
  // The 2S and the eight hearts are back in their column.
  EXPECT_EQ(p.Length(1), 9);
}

TEST(PositionTest, DealCollectsEverySuitItCompletes) {
  std::vector<Card> spades = Descending(Suit::Spade, 13, 2);
  std::vector<Card> hearts = {S(7)};
  for (Card c : Descending(Suit::Heart, 13, 2)) hearts.push_back(c);
  Position::Row row;
  for (int c = 0; c < 10; ++c) row[c] = S(5);
  row[0] = S(1);
  row[1] = H(1);
  std::vector<std::vector<Card>> columns = {spades, hearts};
  // The 7S beneath the hearts makes column 1 more than a single run, so an empty column would
  // forbid the deal. These tens fill the other columns, and the fives dealt on them complete
  // nothing.
  for (int c = 2; c < 10; ++c) columns.push_back({H(10)});
  Position p = Position::FromColumns(columns, {0, 1}, {row});
  p.Apply(Action::Deal());
  EXPECT_EQ(p.Collected(), 2);
  // Column 0 goes from 12 to 13 cards and then to none; column 1 goes from 13 to 14 and keeps its
  // 7S, now face up.
  EXPECT_EQ(p.Length(0), 0);
  EXPECT_EQ(p.Length(1), 1);
  EXPECT_EQ(p.FaceDown(1), 0);
}

TEST(PositionTest, RandomPlayAgreesWithTheSimpleTableAndRevertsExactly) {
  for (int mode : {1, 2, 4}) {
    DealList deal = RandomDeal(mode, 100 + mode);
    Position p = Position::FromDeal(deal);
    SimpleTable table(deal);
    std::mt19937_64 random(mode);
    std::vector<Position::Undo> undos;
    std::vector<std::uint64_t> hashes;
    std::vector<Action> actions;
    ScoreWeights weights;
    weights.run = 3;  // so that run lengths count too
    for (int step = 0; step < 300; ++step) {
      p.LegalActions(actions, false);
      // Random play can run into a position with no action left, which ends this mode's game early
      // but still leaves the steps so far to revert.
      if (actions.empty()) break;
      Action action = actions[random() % actions.size()];
      // The hash is saved before Apply, so hashes and undos stay paired: the record at the top of
      // one stack leads back to the hash at the top of the other.
      hashes.push_back(p.Hash());
      undos.push_back(p.Apply(action));
      std::string why;
      ASSERT_TRUE(table.Play(action, why)) << action.ToText() << ": " << why;
      for (int c = 0; c < 10; ++c) {
        const auto& col = table.Column(c);
        ASSERT_EQ(p.Length(c), static_cast<int>(col.size())) << "step " << step;
        for (int k = 0; k < p.Length(c); ++k) {
          ASSERT_EQ(p.At(c, k), col[k].card);
          // Indexes below FaceDown are the hidden cards, so one count per column must match the
          // table's flag on each card.
          ASSERT_EQ(k >= p.FaceDown(c), col[k].up) << "step " << step << " col " << c;
        }
      }
      // The position counts whole suits and the table counts cards, thirteen to a suit.
      ASSERT_EQ(p.Collected() * 13, table.CollectedCards());
      ASSERT_EQ(p.CanDeal(), table.DealAllowed());
      // What Apply updates in place must match a position rebuilt from its cards.
      std::vector<std::uint8_t> packed;
      p.Pack(packed);
      Position rebuilt;
      // The rebuilt position is a new object that gets just the packed bytes and the deal's
      // opening, so none of the values p has kept up to date can carry over and hide a mismatch.
      rebuilt.Unpack(packed.data(), Position::FromDeal(deal));
      ASSERT_EQ(p.Hash(), rebuilt.Hash()) << "step " << step;
      ASSERT_EQ(p.Score(weights), rebuilt.Score(weights)) << "step " << step;
      for (int c = 0; c < 10; ++c) ASSERT_EQ(p.RunLength(c), rebuilt.RunLength(c)) << "step " << step;
    }
    while (!undos.empty()) {
      // Reverting must go newest first, because a record describes a change to the position as it
      // stood right after its own action.
      p.Revert(undos.back());
      undos.pop_back();
      EXPECT_EQ(p.Hash(), hashes.back());
      hashes.pop_back();
    }
    Position fresh = Position::FromDeal(deal);
    for (int c = 0; c < 10; ++c) {
      ASSERT_EQ(p.Length(c), fresh.Length(c));
      EXPECT_EQ(p.FaceDown(c), fresh.FaceDown(c));
    }
  }
}

TEST(PositionTest, PackedPositionsComeBackWhole) {
  DealList deal = RandomDeal(2, 9);
  // The opening is kept unplayed because Unpack takes it along with the bytes.
  Position start = Position::FromDeal(deal);
  Position p = start;
  std::mt19937_64 random(5);
  std::vector<Action> actions;
  for (int step = 0; step < 80; ++step) {
    p.LegalActions(actions, false);
    if (actions.empty()) break;
    p.Apply(actions[random() % actions.size()]);
  }
  std::vector<std::uint8_t> packed;
  p.Pack(packed);
  Position back;
  back.Unpack(packed.data(), start);
  EXPECT_EQ(back.Hash(), p.Hash());
  for (int c = 0; c < 10; ++c) {
    ASSERT_EQ(back.Length(c), p.Length(c));
    // Equal hashes are not enough here: once the stock is empty the hash may ignore column order,
    // so the cards are also compared place by place.
    for (int k = 0; k < p.Length(c); ++k) EXPECT_EQ(back.At(c, k), p.At(c, k));
  }
}

TEST(PositionTest, ColumnsCountAsASetOnlyOnceTheStockIsEmpty) {
  std::vector<Position::Row> rows(1);
  // With ten equal cards in the row, swapped columns would receive the same cards, yet the hashes
  // must still differ while a row is left.
  for (auto& card : rows[0]) card = S(5);
  auto a = std::vector<std::vector<Card>>{{S(9)}, {H(3)}};
  auto b = std::vector<std::vector<Card>>{{H(3)}, {S(9)}};
  EXPECT_EQ(Position::FromColumns(a, {}, {}).Hash(), Position::FromColumns(b, {}, {}).Hash());
  EXPECT_NE(Position::FromColumns(a, {}, rows).Hash(), Position::FromColumns(b, {}, rows).Hash());
  // Face-down cards stay where they were dealt, so their column still tells them apart.
  auto c = std::vector<std::vector<Card>>{{S(2), S(9)}, {H(3)}};
  auto d = std::vector<std::vector<Card>>{{H(3)}, {S(2), S(9)}};
  // The stock is empty in both, so it is the hidden 2S, in column 0 in one and column 1 in the
  // other, that must keep the hashes apart.
  EXPECT_NE(Position::FromColumns(c, {1, 0}, {}).Hash(), Position::FromColumns(d, {0, 1}, {}).Hash());
}

}  // namespace
}  // namespace tessaly::solver
