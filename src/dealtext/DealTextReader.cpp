/*
 * Turns a deal text into 104 checked cards, or into an error naming the entry at fault where there
 * is one. Read trims the text, splits it, reads the entries one by one, checks the count, settles
 * the mode and compares the cards with that mode's deck. Each stage relies on the one before: the
 * deck check needs valid numbers and suits as well as the full count. The pieces are views into
 * the caller's text, and only an entry placed in an error is copied.
 */
#include "dealtext/DealTextReader.h"

#include <array>

namespace tessaly {
namespace {

constexpr std::string_view kBlank = " \t\r\n";
constexpr std::array<std::string_view, 4> kSuitNames = {"Spade", "Heart", "Club", "Diamond"};

// A text of blanks alone becomes an empty view, which SplitEntries turns into one empty entry, so
// Read refuses it at entry 0.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Always gives one entry more than there are separators, keeping empty ones. "a__b" gives three
// and a trailing "_" adds an empty last one, so a stray separator is refused rather than skipped.
std::vector<std::string_view> SplitEntries(std::string_view text) {
  std::vector<std::string_view> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = text.find('_', start);
    entries.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) return entries;
    start = sep + 1;
  }
}

std::optional<int> ReadNumber(std::string_view text) {
  // Three digits at most keep the sum far from overflow. Leading zeros pass within that length, so
  // "012" reads as 12; signs and blanks do not.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > 13) return std::nullopt;
  return value;
}

std::optional<int> ReadSuit(std::string_view text) {
  for (int suit = 0; suit < 4; ++suit) {
    // Names must match exactly, including case. The position in kSuitNames is the suit number, so
    // the order of that table is part of the format.
    if (text == kSuitNames[static_cast<std::size_t>(suit)]) return suit;
    if (text.size() == 1 && text[0] == '0' + suit) return suit;
  }
  return std::nullopt;
}

// How many copies of a suit's every card the mode's deck holds: 0 when it is not played.
int Copies(int mode, int suit) { return suit < mode ? 8 / mode : 0; }

// One club or diamond settles on 4 at once, while a heart only raises the guess to 2, since a club
// may still follow. The result is a guess from the suits present; FirstMismatch then checks the
// counts.
int GuessMode(const std::vector<DealCard>& cards) {
  bool hearts = false;
  for (const DealCard& card : cards) {
    if (card.suit >= 2) return 4;
    hearts = hearts || card.suit == 1;
  }
  return hearts ? 2 : 1;
}

// Leaves ok false, the mode 0 and the cards empty. The entry is copied because the view may not
// outlive the caller's text.
DealTextReading Refuse(int index, std::string_view entry, std::string reason) {
  DealTextReading reading;
  reading.error = DealTextError{index, std::string(entry), std::move(reason)};
  return reading;
}

// The entry that breaks the mode's deck, with the reason; nothing when the deck is exact.
std::optional<std::pair<int, std::string>> FirstMismatch(int mode,
                                                         const std::vector<DealCard>& cards) {
  // One counter per card at suit * 13 + number - 1, so the queen of hearts is 1 * 13 + 12 - 1 =
  // 24. The index stays in range only for cards that ReadEntry accepted.
  std::array<int, 4 * 13> seen{};
  const std::string deck = std::to_string(mode) + "-suit deck";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const DealCard card = cards[i];
    const int copies = Copies(mode, card.suit);
    // A suit outside the mode is reported by name, before the copies are counted.
    if (copies == 0) {
      return std::pair{static_cast<int>(i),
                       std::string(kSuitNames[static_cast<std::size_t>(card.suit)]) +
                           " is not in the " + deck};
    }
    // 104 cards with no surplus copy means every count is exact.
    if (++seen[static_cast<std::size_t>(card.suit * 13 + card.number - 1)] > copies) {
      return std::pair{static_cast<int>(i), "more copies than the " + deck + " holds"};
    }
  }
  return std::nullopt;
}

// An entry as a log line may quote it: a text from outside may hold anything, so bytes that
// are not printable ASCII show as \xNN and a long entry is cut.
std::string Quotable(std::string_view entry) {
  constexpr std::size_t kShown = 40;
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted;
  for (std::size_t i = 0; i < entry.size() && i < kShown; ++i) {
    // The byte must be unsigned, or values from 0x80 up could turn negative and index outside the
    // hex table.
    const auto byte = static_cast<unsigned char>(entry[i]);
    // A backslash is escaped too, as \x5C, so that an escape shown in the log cannot be confused
    // with the same characters in the text.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      quoted += static_cast<char>(byte);
    } else {
      quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  if (entry.size() > kShown) quoted += "...";
  return quoted;
}

}  // namespace

std::string DealTextError::Describe() const {
  if (index < 0) return reason;
  return "entry " + std::to_string(index) + " \"" + Quotable(entry) + "\": " + reason;
}

bool DealTextReader::IsMode(int mode) { return mode == 1 || mode == 2 || mode == 4; }

std::optional<DealCard> DealTextReader::ReadEntry(std::string_view entry, std::string* reason) {
  // The reason is optional, so a caller that only wants the card may pass null.
  auto fail = [reason](const char* why) -> std::optional<DealCard> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  if (entry.empty()) return fail("empty entry");
  const std::size_t bar = entry.find('|');
  if (bar == std::string_view::npos) return fail("no '|' between number and suit");
  if (entry.find('|', bar + 1) != std::string_view::npos) return fail("more than one '|'");
  const auto number = ReadNumber(entry.substr(0, bar));
  if (!number) return fail("number is not 1 to 13");
  const auto suit = ReadSuit(entry.substr(bar + 1));
  if (!suit) return fail("unknown suit");
  return DealCard{*number, *suit};
}

// For numbers 1 to 13 and suits 0 to 3 ReadEntry reads the result back to the same card. Any other
// suit is written as its number instead of indexing past the names.
std::string DealTextReader::Entry(DealCard card) {
  const bool named = card.suit >= 0 && card.suit < 4;
  return std::to_string(card.number) + "|" +
         (named ? std::string(kSuitNames[static_cast<std::size_t>(card.suit)])
                : std::to_string(card.suit));
}

DealTextReading DealTextReader::Read(std::string_view text, int mode) {
  if (mode != 0 && !IsMode(mode)) {
    return Refuse(-1, {}, "mode " + std::to_string(mode) + " is not 1, 2 or 4");
  }
  const std::vector<std::string_view> entries = SplitEntries(Trim(text));
  std::vector<DealCard> cards;
  cards.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string reason;
    const auto card = ReadEntry(entries[i], &reason);
    // Stops at the first bad entry, so a malformed entry is reported ahead of a wrong count.
    if (!card) return Refuse(static_cast<int>(i), entries[i], reason);
    cards.push_back(*card);
  }
  // Has to come before FirstMismatch, which finds only surplus copies: a deck short of one card
  // would pass it.
  if (cards.size() != FullDeal) {
    return Refuse(-1, {}, "expected 104 entries, found " + std::to_string(cards.size()));
  }
  const int deckMode = mode != 0 ? mode : GuessMode(cards);
  if (const auto bad = FirstMismatch(deckMode, cards)) {
    // Each entry gave exactly one card, so the card's index is also the entry's index.
    return Refuse(bad->first, entries[static_cast<std::size_t>(bad->first)], bad->second);
  }
  DealTextReading reading;
  reading.ok = true;
  reading.mode = deckMode;
  reading.cards = std::move(cards);
  return reading;
}

}  // namespace tessaly
