#pragma once
// Deal codes: a short text that names a deal, for players to share and type. A random deal
// is named by its seed (12 characters); any other deal by its exact number among the deals
// of its deck (75 to 104 characters). The first character carries the format's version, the
// kind of code and the mode; two check characters at the end catch every mistyped character
// and every swap of neighbours. The format is written down in docs/deal-codes.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/Deck.h"
#include "records/CardReStart.h"

namespace tessaly {

class AppGameData;

struct DealCodeGame {
  int mode = 0;                        // 1, 2 or 4
  std::optional<std::uint64_t> seed;   // when the deal is a seed's shuffle
  bool winnable = false;               // the deal was played as a known winnable one
  std::vector<CardReStart> deal;       // the 104 cards in stock order
  std::string code;                    // the code as the game writes it, in groups of four
};

struct DealCodeReading {
  // Mistyped: the check characters do not match; NotADeal: they match, but the code names no
  // deal (a length or a deal number no code of its kind has).
  enum class Problem { None, Empty, TooLong, BadCharacter, Mistyped, NotADeal, NewerVersion };
  std::optional<DealCodeGame> game;  // when the code reads
  Problem problem = Problem::None;
  std::string character;             // BadCharacter: the character at fault as typed
  // One line in English for logs and the command line.
  std::string Describe() const;
};

class DealCode {
 public:
  // The characters of codes: digits and capitals that cannot be taken for one another.
  static constexpr std::string_view Alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  // Seeds run from 0 to SeedCount − 1 (31 to the 9th power, 9 characters).
  static constexpr std::uint64_t SeedCount = 26439622160671ULL;
  // The longest typed text read at all; a 4-suit code with its dashes is 129 characters.
  static constexpr std::size_t MaxTypedLength = 256;

  static std::string ForSeed(int mode, std::uint64_t seed);
  // Empty when `deal` is not the full deck of `mode`.
  static std::string ForDeal(const std::vector<CardReStart>& deal, int mode, bool winnable);
  // The code of the game in the record: its stored code while that still names its deal,
  // otherwise one made from the deal list; empty when the record holds no whole deal.
  static std::string OfGame(const AppGameData& progress);

  // The code broken into lines of `groupsPerLine` groups, for labels too narrow for it.
  static std::string InLines(std::string_view code, std::size_t groupsPerLine);

  // Reads a code as a player types it: any case, spaces and dashes anywhere.
  static DealCodeReading Read(std::string_view typed);

  // A fresh seed from a random source.
  static std::uint64_t DrawSeed(const Deck::RandomInt& random);
};

}  // namespace tessaly
