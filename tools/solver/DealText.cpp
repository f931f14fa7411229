#include "solver/DealText.h"

#include <optional>
#include <vector>

namespace tessaly::solver {
namespace {

constexpr std::string_view kBlank = " \t\r\n";

std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

std::optional<int> ReadNumber(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > 13) return std::nullopt;
  return value;
}

std::optional<Suit> ReadSuit(std::string_view text) {
  for (int s = 0; s < 4; ++s) {
    Suit suit = static_cast<Suit>(s);
    if (text == SuitName(suit)) return suit;
    if (text.size() == 1 && text[0] == '0' + s) return suit;
  }
  return std::nullopt;
}

// Reads one entry; on failure fills the reason.
std::optional<Card> ReadEntry(std::string_view entry, std::string& reason) {
  if (entry.empty()) {
    reason = "empty entry";
    return std::nullopt;
  }
  size_t bar = entry.find('|');
  if (bar == std::string_view::npos) {
    reason = "no '|' between number and suit";
    return std::nullopt;
  }
  if (entry.find('|', bar + 1) != std::string_view::npos) {
    reason = "more than one '|'";
    return std::nullopt;
  }
  auto number = ReadNumber(entry.substr(0, bar));
  if (!number) {
    reason = "number is not 1 to 13";
    return std::nullopt;
  }
  auto suit = ReadSuit(entry.substr(bar + 1));
  if (!suit) {
    reason = "unknown suit";
    return std::nullopt;
  }
  return Card::Make(*suit, *number);
}

ParsedDeal Fail(int index, std::string_view entry, std::string reason) {
  ParsedDeal result;
  result.error = DealTextError{index, std::string(entry), std::move(reason)};
  return result;
}

}  // namespace

std::string DealTextError::Describe() const {
  if (index < 0) return reason;
  return "entry " + std::to_string(index) + " \"" + entry + "\": " + reason;
}

ParsedDeal DealText::Parse(std::string_view text, int mode) {
  if (mode != 0 && !Deck::IsMode(mode)) {
    return Fail(-1, {}, "mode " + std::to_string(mode) + " is not 1, 2 or 4");
  }
  text = Trim(text);
  std::vector<std::string_view> entries;
  size_t start = 0;
  while (true) {
    size_t sep = text.find('_', start);
    entries.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }

  ParsedDeal result;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string reason;
    auto card = ReadEntry(entries[i], reason);
    if (!card) return Fail(static_cast<int>(i), entries[i], reason);
    if (i < result.cards.size()) result.cards[i] = *card;
  }
  if (entries.size() != 104) {
    return Fail(-1, {}, "expected 104 entries, found " + std::to_string(entries.size()));
  }

  result.mode = mode != 0 ? mode : Deck::GuessMode(result.cards);
  if (auto bad = Deck::FirstMismatch(result.mode, result.cards)) {
    Card card = result.cards[*bad];
    std::string deck = std::to_string(result.mode) + "-suit deck";
    std::string reason = Deck::Copies(result.mode, card) == 0
                             ? std::string(SuitName(card.GetSuit())) + " is not in the " + deck
                             : "more copies than the " + deck + " holds";
    return Fail(*bad, entries[*bad], reason);
  }
  result.ok = true;
  return result;
}

std::string DealText::Entry(Card card) {
  return std::to_string(card.Number()) + "|" + SuitName(card.GetSuit());
}

std::string DealText::Format(const DealList& cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += '_';
    text += Entry(cards[i]);
  }
  return text;
}

}  // namespace tessaly::solver
