/*
 * Builds a table, changes it in place one action at a time and rates it for a search. A card is
 * one byte, suit * 13 + number - 1, and beside its cards each column has a cached run length, hash
 * chain and score features. Apply updates these through Append and Detach, falling back on Refresh
 * where a count from scratch is needed, and returns an Undo; Revert must receive these in reverse
 * order of application. Hash and Score read the caches instead of the cards, so code that changes
 * a column has to leave them current.
 */
#include "solver/Position.h"

#include <algorithm>

namespace tessaly::solver {
namespace {

// Each step is invertible modulo 2^64, so different inputs give different outputs.
constexpr std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

constexpr std::uint64_t kChainFactor = 0x100000001b3ULL;

// The factor's inverse modulo 2^64 (Newton's iteration doubles the correct bits each step),
// so that a column's hash chain can be unwound when cards leave it.
constexpr std::uint64_t Inverse(std::uint64_t odd) {
  // An odd number is its own inverse modulo 8, so x starts with 3 correct bits. The rounds give 6,
  // 12, 24, 48 and 96, which covers all 64 bits by the fifth.
  std::uint64_t x = odd;
  for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
  return x;
}
constexpr std::uint64_t kChainInverse = Inverse(kChainFactor);
static_assert(kChainFactor * kChainInverse == 1);

// One lower and of the same suit: the two cards belong to one movable run.
bool Follows(std::uint8_t upper, std::uint8_t lower) {
  return upper / 13 == lower / 13 && upper % 13 == lower % 13 + 1;
}

bool OneLower(std::uint8_t upper, std::uint8_t lower) { return upper % 13 == lower % 13 + 1; }

}  // namespace

Position Position::FromDeal(const DealList& deal) {
  Position p;
  // The 54 cards go out in turn, so columns 0 to 3 get six and the others five. They use entries
  // 103 down to 50, and the stock below takes 49 down to 0.
  for (int i = 0; i < 54; ++i) {
    Column& col = p.columns_[i % kColumns];
    col.cards[col.length] = deal[OpeningEntry(i % kColumns, col.length)].code;
    ++col.length;
  }
  for (Column& col : p.columns_) col.down = static_cast<std::uint8_t>(col.length - 1);
  for (int row = 0; row < kRows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      p.stock_[row * kColumns + c] = deal[49 - 10 * row - c];
    }
  }
  p.rowsLeft_ = kRows;
  for (int c = 0; c < kColumns; ++c) p.Refresh(c);
  return p;
}

Position Position::FromColumns(const std::vector<std::vector<Card>>& columns,
                               const std::vector<int>& faceDown, const std::vector<Row>& rows) {
  Position p;
  for (size_t c = 0; c < columns.size() && c < kColumns; ++c) {
    Column& col = p.columns_[c];
    for (Card card : columns[c]) col.cards[col.length++] = card.code;
    int down = c < faceDown.size() ? faceDown[c] : 0;
    // Keeps at least the exposed card face up: a count of 5 for a column of 5 becomes 4, and an
    // empty column gets 0.
    col.down = static_cast<std::uint8_t>(down < col.length ? down : (col.length ? col.length - 1 : 0));
  }
  p.rowsLeft_ = static_cast<int>(rows.size() < kRows ? rows.size() : kRows);
  for (int r = 0; r < p.rowsLeft_; ++r) {
    // Rows are stored at the end of the stock because Apply deals row kRows - rowsLeft_ next: two
    // rows land in rows 3 and 4. Rows beyond the fifth are ignored.
    for (int c = 0; c < kColumns; ++c) p.stock_[(kRows - p.rowsLeft_ + r) * kColumns + c] = rows[r][c];
  }
  for (int c = 0; c < kColumns; ++c) p.Refresh(c);
  return p;
}

bool Position::IsWon() const {
  if (rowsLeft_ > 0) return false;
  for (const Column& col : columns_) {
    if (col.length > 0) return false;
  }
  return true;
}

int Position::SuitsInPlay() const {
  unsigned mask = 0;
  for (const Column& col : columns_) {
    for (int i = 0; i < col.length; ++i) mask |= 1u << (col.cards[i] / 13);
  }
  for (int i = (kRows - rowsLeft_) * kColumns; i < kRows * kColumns; ++i) mask |= 1u << (stock_[i].code / 13);
  int suits = 0;
  for (; mask; mask &= mask - 1) ++suits;
  return suits;
}

bool Position::CanDeal() const {
  if (rowsLeft_ == 0) return false;
  if (unlimitedDealing_) return true;
  bool empty = false;
  bool covered = false;  // a column holds more than its movable run
  for (const Column& col : columns_) {
    if (col.length == 0) empty = true;
    // Face-down cards count as outside the run, so with an empty column a single one bars the
    // deal.
    if (col.run < col.length) covered = true;
  }
  return !(empty && covered);
}

bool Position::IsLegal(const Action& action) const {
  if (action.kind == Action::Kind::Deal) return CanDeal();
  if (action.from >= kColumns || action.to >= kColumns || action.from == action.to) return false;
  const Column& src = columns_[action.from];
  const Column& dst = columns_[action.to];
  // The run holds only face-up cards of one suit in sequence, so this bound covers the whole moved
  // group, and below only its top card needs comparing.
  if (action.count < 1 || action.count > src.run) return false;
  if (dst.length == 0) return true;
  return OneLower(dst.cards[dst.length - 1], src.cards[src.length - action.count]);
}

void Position::LegalActions(std::vector<Action>& out, bool prune, bool focused) const {
  out.clear();
  // With no rows to come, empty columns are interchangeable, so one stands for all. While rows
  // remain their places matter, and only a focused search accepts that loss.
  bool symmetric = (prune && rowsLeft_ == 0) || focused;
  int firstEmpty = -1;
  for (int c = 0; c < kColumns; ++c) {
    if (columns_[c].length == 0) {
      firstEmpty = c;
      break;
    }
  }
  for (int from = 0; from < kColumns; ++from) {
    const Column& src = columns_[from];
    if (src.length == 0) continue;
    int exposed = src.cards[src.length - 1] % 13;  // number - 1
    for (int to = 0; to < kColumns; ++to) {
      if (to == from) continue;
      const Column& dst = columns_[to];
      if (dst.length > 0) {
        int need = dst.cards[dst.length - 1] % 13 - 1;  // number - 1 of the card it takes
        // An occupied target leaves one possible count. With a 9 exposed there, need is 7 (an 8);
        // a source ending in a 5 has exposed 4, so count is 4: the 8, 7, 6 and 5. An exposed ace
        // makes need -1 and count at most 0.
        int count = need - exposed + 1;
        if (count < 1 || count > src.run) continue;
        // Splitting a run onto another suit trades a suited join for an unsuited one.
        if (focused && count < src.run &&
            dst.cards[dst.length - 1] / 13 != src.cards[src.length - count] / 13) {
          continue;
        }
        out.push_back(Action::Move(from, to, count));
        continue;
      }
      if (symmetric && to != firstEmpty) continue;
      for (int count = 1; count <= src.run; ++count) {
        // Moving a whole column into an empty one only renames columns.
        if (symmetric && count == src.length) continue;
        out.push_back(Action::Move(from, to, count));
      }
    }
  }
  if (CanDeal()) out.push_back(Action::Deal());
}

void Position::TurnUpExposed(int column, bool& flipped) {
  Column& col = columns_[column];
  // down equals length only when the last face-up card has just left, which leaves the next card
  // to turn.
  flipped = col.length > 0 && col.down == col.length;
  if (flipped) --col.down;
}

void Position::CollectIfComplete(int column, Undo& undo) {
  Column& col = columns_[column];
  // A run cannot exceed 13, as no card can stand above a king in one, so reaching 13 means that
  // king to ace is complete.
  if (col.run < 13) return;
  undo.collectedMask |= static_cast<std::uint16_t>(1u << column);
  undo.collectedSuit[column] = static_cast<std::uint8_t>(col.cards[col.length - 1] / 13);
  col.length -= 13;
  ++collected_;
  bool flipped = false;
  TurnUpExposed(column, flipped);
  if (flipped) undo.flippedMask |= static_cast<std::uint16_t>(1u << column);
  Refresh(column);
}

// Undoes CollectIfComplete in reverse: the turned card goes face down again, then the suit is laid
// back from king to ace. Run, hash and features stay stale until the caller uses Refresh or
// Restore.
void Position::UncollectAndUnflip(int column, const Undo& undo) {
  if (!(undo.collectedMask & (1u << column))) return;
  Column& col = columns_[column];
  if (undo.flippedMask & (1u << column)) ++col.down;
  int suit = undo.collectedSuit[column];
  for (int number = 13; number >= 1; --number) {
    col.cards[col.length++] = static_cast<std::uint8_t>(suit * 13 + number - 1);
  }
  --collected_;
}

Position::Undo Position::Apply(const Action& action) {
  Undo undo;
  undo.action = action;
  if (action.kind == Action::Kind::Deal) {
    int row = kRows - rowsLeft_;
    for (int c = 0; c < kColumns; ++c) {
      Column& col = columns_[c];
      col.cards[col.length++] = StockCard(row, c).code;
      Append(c, col.length - 1);
    }
    --rowsLeft_;
    for (int c = 0; c < kColumns; ++c) CollectIfComplete(c, undo);
    return undo;
  }
  Column& src = columns_[action.from];
  Column& dst = columns_[action.to];
  // Saved before a card moves, since Append, Detach and Refresh overwrite these values. A deal
  // saves none, and Revert recomputes its columns.
  undo.derived[0] = {columnHash_[action.from], chain_[action.from], features_[action.from], src.run};
  undo.derived[1] = {columnHash_[action.to], chain_[action.to], features_[action.to], dst.run};
  const int landed = dst.length;
  for (int i = src.length - action.count; i < src.length; ++i) dst.cards[dst.length++] = src.cards[i];
  src.length -= action.count;
  TurnUpExposed(action.from, undo.flippedSource);
  // A turned card changes the face-down count that starts the chain, and Detach needs a card left
  // to compare with, so both cases are counted anew.
  if (undo.flippedSource || src.length == 0) {
    Refresh(action.from);
  } else {
    Detach(action.from, action.count);
  }
  Append(action.to, landed);
  CollectIfComplete(action.to, undo);
  return undo;
}

void Position::Revert(const Undo& undo) {
  const Action& action = undo.action;
  if (action.kind == Action::Kind::Deal) {
    for (int c = 0; c < kColumns; ++c) {
      // Must come before the length drops: if the dealt ace completed a suit, this lays all 13
      // cards back and the next line removes that ace again.
      UncollectAndUnflip(c, undo);
      --columns_[c].length;
      Refresh(c);
    }
    ++rowsLeft_;
    return;
  }
  Column& src = columns_[action.from];
  Column& dst = columns_[action.to];
  UncollectAndUnflip(action.to, undo);
  if (undo.flippedSource) ++src.down;
  dst.length -= action.count;
  // The moved cards still lie just past the end of the shortened target, so they are copied from
  // there.
  for (int i = 0; i < action.count; ++i) src.cards[src.length++] = dst.cards[dst.length + i];
  Restore(action.from, undo.derived[0]);
  Restore(action.to, undo.derived[1]);
}

void Position::Restore(int column, const Undo::Derived& derived) {
  columnHash_[column] = derived.hash;
  chain_[column] = derived.chain;
  features_[column] = derived.features;
  columns_[column].run = derived.run;
}

void Position::Pack(std::vector<std::uint8_t>& out) const {
  out.push_back(static_cast<std::uint8_t>(rowsLeft_));
  out.push_back(static_cast<std::uint8_t>(collected_));
  for (const Column& col : columns_) {
    out.push_back(col.down);
    out.push_back(static_cast<std::uint8_t>(col.length - col.down));
    out.insert(out.end(), col.cards.begin() + col.down, col.cards.begin() + col.length);
  }
}

std::string Position::Identity() const {
  std::string out;
  out.reserve(2 + kColumns * 2 + 104);
  out.push_back(static_cast<char>(rowsLeft_));
  out.push_back(unlimitedDealing_ ? 1 : 0);
  for (const Column& col : columns_) {
    out.push_back(static_cast<char>(col.length));
    out.push_back(static_cast<char>(col.down));
    out.append(col.cards.begin(), col.cards.begin() + col.length);
  }
  for (int i = (kRows - rowsLeft_) * kColumns; i < kRows * kColumns; ++i) {
    out.push_back(static_cast<char>(stock_[i].code));
  }
  return out;
}

void Position::Unpack(const std::uint8_t* packed, const Position& origin) {
  stock_ = origin.stock_;
  unlimitedDealing_ = origin.unlimitedDealing_;
  rowsLeft_ = *packed++;
  collected_ = *packed++;
  for (int c = 0; c < kColumns; ++c) {
    Column& col = columns_[c];
    col.down = *packed++;
    int up = *packed++;
    std::copy(origin.columns_[c].cards.begin(), origin.columns_[c].cards.begin() + col.down,
              col.cards.begin());
    std::copy(packed, packed + up, col.cards.begin() + col.down);
    packed += up;
    col.length = static_cast<std::uint8_t>(col.down + up);
    Refresh(c);
  }
}

void Position::Refresh(int column) {
  Column& col = columns_[column];
  int run = 0;
  if (col.length > 0) {
    run = 1;
    for (int i = col.length - 2; i >= col.down && Follows(col.cards[i], col.cards[i + 1]); --i) ++run;
  }
  col.run = static_cast<std::uint8_t>(run);

  // Face-down cards never move, so the column they were dealt to names them.
  std::uint64_t h = Mix((col.down > 0 ? column + 1 : 0) * 0x100 + col.down + 0x9e3779b97f4a7c15ULL);
  int empty = col.length == 0;
  int runSquares = 0, unsuited = 0, broken = 0, suited = 0;
  int runLength = 0;
  for (int i = col.down; i < col.length; ++i) {
    // Append repeats this step and Detach reverses it, so a change here must be made in all three.
    h = (h ^ (col.cards[i] + 1u)) * kChainFactor;
    ++runLength;
    bool last = i + 1 == col.length;
    if (!last && Follows(col.cards[i], col.cards[i + 1])) {
      ++suited;
      continue;
    }
    // Squares favour long runs. Face-up 9, 8, 7 of one suit, a 6 of another, then a king: runs of
    // 3, 1 and 1 give 11, with suited 2, unsuited 1 and broken 1.
    runSquares += runLength * runLength;
    runLength = 0;
    if (last) break;
    ++(OneLower(col.cards[i], col.cards[i + 1]) ? unsuited : broken);
  }
  chain_[column] = h;
  columnHash_[column] = Mix(h);
  features_[column] = Features{static_cast<std::int16_t>(empty), static_cast<std::int16_t>(col.down),
                               static_cast<std::int16_t>(runSquares), static_cast<std::int16_t>(unsuited),
                               static_cast<std::int16_t>(broken), static_cast<std::int16_t>(suited)};
}

void Position::Detach(int column, int count) {
  Column& col = columns_[column];
  std::uint64_t h = chain_[column];
  // Takes cards off in the opposite order to laying: multiplying by the inverse undoes the
  // multiplication, and the xor then cancels the card. The caller has already shortened the
  // column, but the bytes must still lie past its end.
  for (int i = col.length + count - 1; i >= col.length; --i) h = (h * kChainInverse) ^ (col.cards[i] + 1u);
  chain_[column] = h;
  columnHash_[column] = Mix(h);
  Features& f = features_[column];
  const int run = col.run;
  if (count < run) {
    f.suited = static_cast<std::int16_t>(f.suited - count);
    f.runSquares = static_cast<std::int16_t>(f.runSquares + (run - count) * (run - count) - run * run);
    col.run = static_cast<std::uint8_t>(run - count);
    return;
  }
  // The whole bottom run left: so did the join above it, and the run above is now the bottom.
  f.suited = static_cast<std::int16_t>(f.suited - (count - 1));
  f.runSquares = static_cast<std::int16_t>(f.runSquares - run * run);
  const int top = col.length - 1;
  --(OneLower(col.cards[top], col.cards[top + 1]) ? f.unsuited : f.broken);
  int below = 1;
  for (int i = top - 1; i >= col.down && Follows(col.cards[i], col.cards[i + 1]); --i) ++below;
  col.run = static_cast<std::uint8_t>(below);
}

void Position::Append(int column, int from) {
  Column& col = columns_[column];
  std::uint64_t h = chain_[column];
  for (int i = from; i < col.length; ++i) h = (h ^ (col.cards[i] + 1u)) * kChainFactor;
  chain_[column] = h;
  columnHash_[column] = Mix(h);
  // The laid cards are one run; only where it meets the column's bottom run is new.
  Features& f = features_[column];
  const int laid = col.length - from;
  f.suited = static_cast<std::int16_t>(f.suited + laid - 1);
  // An empty column's chain holds just its starting value and its other features are zero, so
  // plain assignment is enough.
  if (from == 0) {
    f.empty = 0;
    f.runSquares = static_cast<std::int16_t>(laid * laid);
    col.run = static_cast<std::uint8_t>(laid);
    return;
  }
  const int run = col.run;
  if (Follows(col.cards[from - 1], col.cards[from])) {
    // A run of 3 taking 2 more cards turns 9 into 25, adding 16, and the join itself is one more
    // suited pair.
    ++f.suited;
    f.runSquares = static_cast<std::int16_t>(f.runSquares + (run + laid) * (run + laid) - run * run);
    col.run = static_cast<std::uint8_t>(run + laid);
    return;
  }
  ++(OneLower(col.cards[from - 1], col.cards[from]) ? f.unsuited : f.broken);
  f.runSquares = static_cast<std::int16_t>(f.runSquares + laid * laid);
  col.run = static_cast<std::uint8_t>(laid);
}

// The column hashes are summed because addition ignores order, which lets permuted columns match
// once no row is left. A column with face-down cards still carries its own number from Refresh, so
// it matches only in its place.
std::uint64_t Position::Hash() const {
  std::uint64_t h = Mix(static_cast<std::uint64_t>(rowsLeft_) + 0x51ed27);
  for (int c = 0; c < kColumns; ++c) {
    // While rows remain, each column's place decides which cards it receives.
    h += rowsLeft_ > 0 ? Mix(columnHash_[c] + (c + 1) * 0x9e3779b97f4a7c15ULL) : columnHash_[c];
  }
  return h;
}

int Position::Score(const ScoreWeights& w) const {
  struct {
    int empty, faceDown, runSquares, unsuited, broken, suited;
  } t{};
  for (const Features& f : features_) {
    t.empty += f.empty;
    t.faceDown += f.faceDown;
    t.runSquares += f.runSquares;
    t.unsuited += f.unsuited;
    t.broken += f.broken;
    t.suited += f.suited;
  }
  // The weights for face-down cards, unsuited joins and broken joins are subtracted, so positive
  // values act as penalties.
  return w.collected * collected_ + w.row * (kRows - rowsLeft_) + w.empty * t.empty -
         w.faceDown * t.faceDown + w.run * t.runSquares - w.unsuited * t.unsuited -
         w.broken * t.broken + w.suited * t.suited;
}

}  // namespace tessaly::solver
