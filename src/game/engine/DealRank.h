#pragma once
// Numbers every ordering of a deck with repeated cards: the deals of a mode are numbered 0 to
// Count − 1 with no gaps, so a deal's number is the shortest exact record of it.

#include <optional>
#include <vector>

#include "game/engine/WholeNumber.h"
#include "records/CardReStart.h"

namespace tessaly {

class DealRank {
 public:
  // How many of each card a deck holds, by Kind; a card missing from the mode counts 0.
  using Counts = std::vector<int>;

  static constexpr int KindCount = 52;
  // 0 to 51: the suit times 13 plus the number less one; -1 for a card of no deck.
  static int Kind(const CardReStart& card);
  static Counts DeckCounts(int mode);

  // How many different deals the deck makes.
  static WholeNumber Count(const Counts& counts);
  // The number of `deal` among the deck's deals; nothing when the deal is not that deck.
  static std::optional<WholeNumber> Rank(const std::vector<CardReStart>& deal, Counts counts);
  // The deal numbered `rank`; nothing when rank is not below Count.
  static std::optional<std::vector<CardReStart>> Unrank(WholeNumber rank, Counts counts);
};

}  // namespace tessaly
