#pragma once
// A plain, slow table for tests: cards with a face-up flag in vectors, following the game's
// rules as written, without sharing any code with the solver's compact position. A solution
// the solver reports must replay to a win here.

#include <string>
#include <vector>

#include "solver/Action.h"
#include "solver/Deck.h"

namespace tessaly::solver {

class SimpleTable {
 public:
  struct Slot {
    Card card;
    bool up;
  };

  explicit SimpleTable(const DealList& deal) {
    stock_.assign(deal.begin(), deal.end());  // top card last
    for (int i = 0; i <= 53; ++i) {
      columns_[i % 10].push_back({TakeTop(), i >= 44});
    }
  }

  const std::vector<Slot>& Column(int c) const { return columns_[c]; }
  int StockCount() const { return static_cast<int>(stock_.size()); }
  int CollectedCards() const { return collected_; }
  bool Won() const { return collected_ == 104; }

  // Index where the column's movable run starts, -1 for an empty column.
  int RunStart(int c) const {
    const auto& col = columns_[c];
    if (col.empty()) return -1;
    int start = static_cast<int>(col.size()) - 1;
    while (start > 0 && col[start - 1].up && col[start - 1].card.GetSuit() == col[start].card.GetSuit() &&
           col[start - 1].card.Number() == col[start].card.Number() + 1) {
      --start;
    }
    return start;
  }

  bool DealAllowed() const {
    if (stock_.size() < 10) return false;
    bool empty = false;
    bool covered = false;
    for (int c = 0; c < 10; ++c) {
      empty |= columns_[c].empty();
      covered |= RunStart(c) > 0;
    }
    return !(empty && covered);
  }

  // Plays one action; on a refused one returns false with the reason and changes nothing.
  bool Play(const Action& action, std::string& why) {
    if (action.kind == Action::Kind::Deal) {
      if (!DealAllowed()) {
        why = "deal refused";
        return false;
      }
      for (int c = 0; c < 10; ++c) columns_[c].push_back({TakeTop(), true});
      for (int c = 0; c < 10; ++c) CollectIfComplete(c);
      return true;
    }
    int from = action.from, to = action.to, count = action.count;
    if (from > 9 || to > 9 || from == to) {
      why = "bad columns";
      return false;
    }
    auto& src = columns_[from];
    auto& dst = columns_[to];
    int start = static_cast<int>(src.size()) - count;
    if (count < 1 || src.empty() || start < RunStart(from)) {
      why = "not a lower part of the movable run";
      return false;
    }
    if (!dst.empty() && dst.back().card.Number() != src[start].card.Number() + 1) {
      why = "destination does not take the run";
      return false;
    }
    dst.insert(dst.end(), src.begin() + start, src.end());
    src.resize(start);
    if (!src.empty()) src.back().up = true;
    CollectIfComplete(to);
    return true;
  }

 private:
  Card TakeTop() {
    Card card = stock_.back();
    stock_.pop_back();
    return card;
  }

  void CollectIfComplete(int c) {
    auto& col = columns_[c];
    if (col.size() < 13 || col.back().card.Number() != 1) return;
    Suit suit = col.back().card.GetSuit();
    for (int k = 0; k < 13; ++k) {
      const Slot& s = col[col.size() - 1 - k];
      if (!s.up || s.card.GetSuit() != suit || s.card.Number() != k + 1) return;
    }
    col.resize(col.size() - 13);
    collected_ += 13;
    if (!col.empty()) col.back().up = true;
  }

  std::vector<Slot> columns_[10];
  std::vector<Card> stock_;
  int collected_ = 0;
};

}  // namespace tessaly::solver
