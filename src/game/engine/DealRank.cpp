/*
 * Turns a deal into its number and back by walking the cards in stock order. Both directions start
 * from the count of all orderings and shrink it card by card to those sharing the cards fixed so
 * far. Rank and Unrank undo each other only while they use the same kind order and the same
 * counts.
 */
#include "game/engine/DealRank.h"

#include <numeric>

#include "game/engine/Deck.h"

namespace tessaly {
namespace {

std::uint32_t Total(const DealRank::Counts& counts) {
  return static_cast<std::uint32_t>(std::accumulate(counts.begin(), counts.end(), 0));
}

// The share of the deals that start with one of `cards` copies out of `remaining` cards.
WholeNumber Share(const WholeNumber& deals, int cards, std::uint32_t remaining) {
  // The product comes first because the quotient is then whole: with two aces and one two there
  // are 3 deals, and 3 × 2 / 3 = 2 of them start with an ace.
  WholeNumber share = deals;
  share.Multiply(static_cast<std::uint32_t>(cards));
  share.Divide(remaining);
  return share;
}

}  // namespace

int DealRank::Kind(const CardReStart& card) {
  const int suit = static_cast<int>(card.CardSuit);
  if (card.CardNumber < 1 || card.CardNumber > 13 || suit < 0 || suit > 3) return -1;
  return suit * 13 + card.CardNumber - 1;
}

DealRank::Counts DealRank::DeckCounts(int mode) {
  Counts counts(KindCount, 0);
  for (const CardReStart& card : Deck::Init104Cards(mode)) ++counts[static_cast<std::size_t>(Kind(card))];
  return counts;
}

WholeNumber DealRank::Count(const Counts& counts) {
  // The multinomial, one card at a time: after each step it is whole.
  WholeNumber deals(1);
  std::uint32_t placed = 0;
  for (int copies : counts) {
    for (int copy = 1; copy <= copies; ++copy) {
      deals.Multiply(++placed);
      deals.Divide(static_cast<std::uint32_t>(copy));
    }
  }
  return deals;
}

std::optional<WholeNumber> DealRank::Rank(const std::vector<CardReStart>& deal, Counts counts) {
  // Equal size, together with the refusal of a used-up kind below, proves that the deal uses the
  // counts exactly.
  if (deal.size() != Total(counts)) return std::nullopt;
  WholeNumber deals = Count(counts);
  WholeNumber rank;
  auto remaining = static_cast<std::uint32_t>(deal.size());
  for (const CardReStart& card : deal) {
    const int kind = Kind(card);
    if (kind < 0 || counts[static_cast<std::size_t>(kind)] == 0) return std::nullopt;
    // Every deal that puts a lower card here comes first.
    const int lower = std::accumulate(counts.begin(), counts.begin() + kind, 0);
    rank.Add(Share(deals, lower, remaining));
    // The post-decrements hand Share the old numbers and take the card out for the next round.
    deals = Share(deals, counts[static_cast<std::size_t>(kind)]--, remaining--);
  }
  return rank;
}

std::optional<std::vector<CardReStart>> DealRank::Unrank(WholeNumber rank, Counts counts) {
  WholeNumber deals = Count(counts);
  if (rank >= deals) return std::nullopt;
  std::vector<CardReStart> deal;
  for (std::uint32_t remaining = Total(counts); remaining > 0; --remaining) {
    for (int kind = 0; kind < KindCount; ++kind) {
      int& copies = counts[static_cast<std::size_t>(kind)];
      if (copies == 0) continue;
      WholeNumber share = Share(deals, copies, remaining);
      if (rank < share) {
        deal.push_back({kind % 13 + 1, static_cast<CardSuit>(kind / 13)});
        --copies;
        deals = std::move(share);
        break;
      }
      // Steps over the deals that start with this kind. With two aces and one two, rank 2 passes
      // the aces' share of 2, becomes 0 and picks the two.
      rank.Subtract(share);
    }
  }
  return deal;
}

}  // namespace tessaly
