/*
 * Turns deals into codes that can be typed, and back. A code is a header digit, a middle part and
 * two check digits, all base 31; the middle part is a seed or the deal's rank among all deals of
 * its mode. ForSeed and ForDeal build the digits and Finished adds the checks and hyphens. Read
 * undoes this in reverse, testing the checks before it trusts the header, then rebuilds the deal
 * from the seed or rank.
 */
#include "game/engine/DealCode.h"

#include <array>

#include "game/engine/DealRank.h"
#include "records/AppGameData.h"

namespace tessaly {
namespace {

// Every character is a digit of base 31. Base 31 is prime, which makes the checks exact:
// a weighted sum mod 31 changes whenever one digit changes (weights are never 0) and
// whenever two neighbours swap (neighbouring weights always differ).
constexpr int Base = 31;
// Nine digits hold each seed that DrawSeed can give, as these stay below 31^9. A seed code is thus
// 1 + 9 + 2 = 12 characters in three groups.
constexpr std::size_t SeedDigits = 9;
constexpr std::size_t GroupLength = 4;
// Version 1 header: the kind of code times 3 plus the mode's slot (1, 2, 4 suits: 0, 1, 2).
// Higher header values belong to later versions of the format.
enum Form { FormSeed = 0, FormDeal = 1, FormWinnableDeal = 2 };
constexpr int HeaderValues = 9;

using Digits = std::vector<int>;

// Gives -1 for an unknown mode; the code builders test for that before using the slot as a header
// part or index.
int Slot(int mode) { return mode == 1 ? 0 : mode == 2 ? 1 : mode == 4 ? 2 : -1; }
int ModeOfSlot(int slot) { return slot == 0 ? 1 : slot == 1 ? 2 : 4; }

// Reducing at each step keeps the product below 31 * 31, so it cannot overflow.
int Power(int base, std::size_t exponent) {
  int result = 1;
  for (std::size_t i = 0; i < exponent; ++i) result = result * base % Base;
  return result;
}
// By Fermat's little theorem value^29 is the inverse of value mod 31: for 3 it is 21, as 3 * 21 =
// 63 = 2 * 31 + 1. Zero has no inverse, so weights must not be 0.
int Inverse(int value) { return Power(value, Base - 2); }

// The first check weighs position i by 1 to 30 in turn, the second by 3 to the i-th power
// (3 runs through all 30 non-zero values before it repeats).
int FirstWeight(std::size_t i) { return static_cast<int>(i % (Base - 1)) + 1; }
int SecondWeight(std::size_t i) { return Power(3, i % (Base - 1)); }

int WeightedSum(const Digits& digits, std::size_t count, int (*weight)(std::size_t)) {
  int sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum = (sum + weight(i) * digits[i]) % Base;
  return sum;
}

// The digit at position `at` that brings the weighted sum of everything before it to 0.
int CheckDigit(const Digits& digits, std::size_t at, int (*weight)(std::size_t)) {
  // For digits 1, 2 and FirstWeight the sum is 1 * 1 + 2 * 2 = 5, so 26 is missing at weight 3.
  // The digit is 26 * 21 % 31 = 19, and 5 + 3 * 19 = 62 is again 0 mod 31. The outer modulo turns
  // 31 into 0 when nothing is missing.
  const int missing = (Base - WeightedSum(digits, at, weight)) % Base;
  return missing * Inverse(weight(at)) % Base;
}

bool ChecksHold(const Digits& digits) {
  // The first sum leaves out the last digit, which was not there when the first check was made.
  // Three digits are the least a header and two checks need, and the size test also keeps size() -
  // 1 from wrapping on empty input.
  return digits.size() >= 3 && WeightedSum(digits, digits.size() - 1, FirstWeight) == 0 &&
         WeightedSum(digits, digits.size(), SecondWeight) == 0;
}

std::string Written(const Digits& digits) {
  std::string code;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % GroupLength == 0) code += '-';
    code += DealCode::Alphabet[static_cast<std::size_t>(digits[i])];
  }
  return code;
}

std::string Finished(Digits digits) {
  // The order matters: the second check also covers the first one.
  digits.push_back(CheckDigit(digits, digits.size(), FirstWeight));
  digits.push_back(CheckDigit(digits, digits.size(), SecondWeight));
  return Written(digits);
}

void AppendDigits(Digits& digits, WholeNumber number, std::size_t count) {
  digits.resize(digits.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    // Each division yields the lowest remaining digit, so the places fill from the right and
    // unused ones become leading zeros: 32 in three digits is 0, 1, 1. A count that is too small
    // would drop the high digits.
    digits[digits.size() - 1 - i] = static_cast<int>(number.Divide(Base));
  }
}

WholeNumber NumberOf(Digits::const_iterator first, Digits::const_iterator last) {
  WholeNumber number;
  for (; first != last; ++first) {
    number.Multiply(Base);
    number.Add(static_cast<std::uint32_t>(*first));
  }
  return number;
}

// Digits of the largest deal number of a mode: the length of its deal codes' middle part.
std::size_t DealDigits(int mode) {
  // Worked out once, on first use. The mode must be 1, 2 or 4, since the -1 slot of another would
  // index far outside the array.
  static const std::array<std::size_t, 3> lengths = [] {
    std::array<std::size_t, 3> found{};
    for (int slot = 0; slot < 3; ++slot) {
      WholeNumber largest = DealRank::Count(DealRank::DeckCounts(ModeOfSlot(slot)));
      largest.Subtract(WholeNumber(1));
      do {
        largest.Divide(Base);
        ++found[static_cast<std::size_t>(slot)];
      } while (!largest.IsZero());
    }
    return found;
  }();
  return lengths[static_cast<std::size_t>(Slot(mode))];
}

bool Ignored(char c) { return c == ' ' || c == '-' || c == '\t' || c == '\r' || c == '\n'; }

// The character starting at byte `at`, for a message: itself when it can be shown (a
// printable ASCII character or a whole UTF-8 sequence), otherwise its byte in hex ("0x1B").
std::string CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The first byte tells the length of a UTF-8 sequence. 0x80 to 0xC1 cannot begin one and count
  // as single bytes, which the next test then sends to the hex form.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  bool shown = length > 1 ? lead <= 0xF4 && at + length <= text.size() : lead >= 0x20 && lead < 0x7F;
  for (std::size_t i = 1; shown && i < length; ++i) {
    // Following bytes must have the form 10xxxxxx; otherwise just the first byte is reported, in
    // hex.
    shown = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
  }
  if (shown) return std::string(text.substr(at, length));
  static constexpr char Hex[] = "0123456789ABCDEF";
  return {'0', 'x', Hex[lead >> 4], Hex[lead & 0xF]};
}

DealCodeReading Refused(DealCodeReading::Problem problem, std::string character = {}) {
  DealCodeReading reading;
  reading.problem = problem;
  reading.character = std::move(character);
  return reading;
}

}  // namespace

std::string DealCodeReading::Describe() const {
  switch (problem) {
    case Problem::None:
      return "the code reads";
    case Problem::Empty:
      return "the code is empty";
    case Problem::TooLong:
      return "the text is too long to be a deal code";
    case Problem::BadCharacter:
      return "'" + character +
             "' is not in deal codes, which use the digits 2 to 9 and the letters other than I, L "
             "and O";
    case Problem::Mistyped:
      return "the code is mistyped: a character is wrong, missing or extra";
    case Problem::NotADeal:
      return "the code names no deal: it has the length or number of no code the game writes";
    case Problem::NewerVersion:
      return "the code comes from a newer version of the game";
  }
  return "the code does not read";
}

std::string DealCode::ForSeed(int mode, std::uint64_t seed) {
  if (Slot(mode) < 0 || seed >= SeedCount) return {};
  Digits digits{FormSeed * 3 + Slot(mode)};
  for (std::size_t i = 0; i < SeedDigits; ++i) {
    // The lowest digit comes first and each higher one is inserted before it, right behind the
    // header, so seed 32 ends in 0, 1, 1.
    digits.insert(digits.begin() + 1, static_cast<int>(seed % Base));
    seed /= Base;
  }
  return Finished(std::move(digits));
}

std::string DealCode::ForDeal(const std::vector<CardReStart>& deal, int mode, bool winnable) {
  if (Slot(mode) < 0) return {};
  auto rank = DealRank::Rank(deal, DealRank::DeckCounts(mode));
  if (!rank) return {};
  // A winnable deal in mode 2 gets 2 * 3 + 1 = 7, which Read splits again with / 3 and % 3.
  Digits digits{(winnable ? FormWinnableDeal : FormDeal) * 3 + Slot(mode)};
  AppendDigits(digits, std::move(*rank), DealDigits(mode));
  return Finished(std::move(digits));
}

std::string DealCode::InLines(std::string_view code, std::size_t groupsPerLine) {
  std::string lines(code);
  std::size_t groups = 1;
  for (char& c : lines) {
    // The hyphen count starts at 1, so with two groups a line A-B-C-D breaks at the second hyphen
    // only. groupsPerLine must not be 0. Read skips line breaks, so the result can still be typed
    // in.
    if (c == '-' && groups++ % groupsPerLine == 0) c = '\n';
  }
  return lines;
}

std::string DealCode::OfGame(const AppGameData& progress) {
  const auto& deal = progress.CardReStartList;
  if (progress.GameDealCode) {
    const DealCodeReading stored = Read(*progress.GameDealCode);
    // The stored code counts only while it still yields the deal on the table; this lets a game
    // begun from a seed keep its seed code, where ForDeal would write a rank code.
    if (stored.game && stored.game->deal == deal) return stored.game->code;
  }
  return ForDeal(deal, progress.GameScoreMode, progress.GameWinDeal || progress.IsDailyGame);
}

DealCodeReading DealCode::Read(std::string_view typed) {
  using Problem = DealCodeReading::Problem;
  if (typed.size() > MaxTypedLength) return Refused(Problem::TooLong);
  Digits digits;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (Ignored(c)) continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t value = Alphabet.find(c);
    if (value == std::string_view::npos) return Refused(Problem::BadCharacter, CharacterAt(typed, i));
    digits.push_back(static_cast<int>(value));
  }
  if (digits.empty()) return Refused(Problem::Empty);
  // Comes before the header test, so that a slip in the first character is reported as a typing
  // error and not as a newer version.
  if (!ChecksHold(digits)) return Refused(Problem::Mistyped);
  const int header = digits.front();
  if (header >= HeaderValues) return Refused(Problem::NewerVersion);

  DealCodeGame game;
  game.mode = ModeOfSlot(header % 3);
  // ChecksHold has made sure of three digits, so last cannot lie before first; an empty middle
  // part fails the length tests below.
  const auto first = digits.begin() + 1, last = digits.end() - 2;
  const auto length = static_cast<std::size_t>(last - first);
  if (header / 3 == FormSeed) {
    if (length != SeedDigits) return Refused(Problem::NotADeal);
    std::uint64_t seed = 0;
    // Nine base-31 digits stay far below 2^64, so this cannot overflow.
    for (auto it = first; it != last; ++it) seed = seed * Base + static_cast<std::uint64_t>(*it);
    game.seed = seed;
    game.deal = Deck::SeededDeal(game.mode, seed);
  } else {
    if (length != DealDigits(game.mode)) return Refused(Problem::NotADeal);
    auto deal = DealRank::Unrank(NumberOf(first, last), DealRank::DeckCounts(game.mode));
    // The right length is not enough: its digits can spell a number beyond the last deal of the
    // mode.
    if (!deal) return Refused(Problem::NotADeal);
    game.deal = std::move(*deal);
    game.winnable = header / 3 == FormWinnableDeal;
  }
  // Written afresh from the digits, so the code comes back in capitals with regular hyphens
  // however it was typed.
  game.code = Written(digits);
  DealCodeReading reading;
  reading.game = std::move(game);
  return reading;
}

std::uint64_t DealCode::DrawSeed(const Deck::RandomInt& random) {
  // Two draws, as the source gives numbers below 2^31: 31^4 times 31^5 seeds.
  constexpr int High = 923521, Low = 28629151;
  // The first draw is widened before multiplying, as the result can reach 31^9 - 1 =
  // 26439622160670, beyond 32 bits. The second draw fills the gap between multiples of Low, so
  // each pair of draws gives its own seed.
  return static_cast<std::uint64_t>(random(High)) * Low + static_cast<std::uint64_t>(random(Low));
}

}  // namespace tessaly
