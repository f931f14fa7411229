/*
 * Checks the codes by which players share a deal, in two forms: a short one that holds a seed and
 * a longer one that holds the whole ordering of the cards. Codes are written from a seed or a
 * deal, read back and compared, then damaged one character or one swap at a time to prove that the
 * check characters notice. Other tests feed unusable text and expect a particular reason for each
 * refusal. The last test covers DealRank, the numbering of card orderings, on a deck small enough
 * to go through completely.
 */
#include "game/engine/DealCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/engine/DealRank.h"
#include "game/engine/DealText.h"
#include "records/AppGameData.h"

namespace tessaly {
namespace {

using Problem = DealCodeReading::Problem;

// Dashes are only for reading, so tests that cut or change a code by position work on the text
// without them.
std::string Plain(std::string code) {
  std::erase(code, '-');
  return code;
}

// Tries every pair of check characters after `body` and gives the one code they make that
// the checks let through (there is exactly one), to build codes the game never writes.
std::string WithChecks(const std::string& body) {
  for (char a : DealCode::Alphabet) {
    for (char b : DealCode::Alphabet) {
      std::string code = body + a + b;
      // Any result but Mistyped means that the check characters fit. Waiting for a readable game
      // would not do, because the bodies passed in are meant to be refused later for another
      // reason.
      if (DealCode::Read(code).problem != Problem::Mistyped) return code;
    }
  }
  // An empty result would mean that no pair fitted. A case built on it would then read as Empty
  // and fail its comparison.
  return {};
}

// A seed code and a deal code of each mode, the shortest and the longest the game writes.
std::vector<std::string> SampleCodes() {
  return {DealCode::ForSeed(1, 0), DealCode::ForSeed(4, DealCode::SeedCount - 1),
          DealCode::ForDeal(Deck::SeededDeal(1, 7), 1, false),
          DealCode::ForDeal(Deck::SeededDeal(2, 8), 2, true),
          DealCode::ForDeal(Deck::SeededDeal(4, 9), 4, false)};
}

TEST(DealCodeTest, EveryBuiltInDealComesBackFromItsCode) {
  int deals = 0;
  for (const char* folder : {"Card1", "Card2", "Card4"}) {
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(TESSALY_ASSETS_DIR) / "CardData" / folder)) {
    auto parsed = DealText::ReadFile(entry.path());
    // The asset has to be a whole deal first, otherwise a failure below could not be told from a
    // bad file.
    ASSERT_TRUE(parsed.Playable()) << entry.path();
    const std::string code = DealCode::ForDeal(parsed.entries, parsed.mode, true);
    const DealCodeReading reading = DealCode::Read(code);
    ASSERT_TRUE(reading.game) << entry.path() << ": " << reading.Describe();
    EXPECT_EQ(reading.game->deal, parsed.entries) << entry.path();
    EXPECT_EQ(reading.game->mode, parsed.mode);
    // The winnable flag passed to ForDeal travels inside the code, and a code made from a card
    // list reports no seed.
    EXPECT_TRUE(reading.game->winnable);
    EXPECT_FALSE(reading.game->seed);
    EXPECT_EQ(reading.game->code, code);
    ++deals;
  }
  }
  // The count proves that the loop met the files it was meant to cover. Adding or removing a
  // built-in deal means changing this number.
  EXPECT_EQ(deals, 17);
}

TEST(DealCodeTest, RandomDealsComeBackFromTheirCodes) {
  auto random = Deck::DefaultRandom();
  for (int mode : {1, 2, 4}) {
    // 0 and SeedCount - 1 are the two ends of the seed range, and the drawn seeds sample what lies
    // between.
    for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, DealCode::SeedCount - 1,
                               DealCode::DrawSeed(random), DealCode::DrawSeed(random)}) {
      const std::string code = DealCode::ForSeed(mode, seed);
      // The length does not depend on the value: even seed 0 fills all twelve characters.
      EXPECT_EQ(Plain(code).size(), 12u);
      const DealCodeReading reading = DealCode::Read(code);
      ASSERT_TRUE(reading.game) << code << ": " << reading.Describe();
      EXPECT_EQ(reading.game->mode, mode);
      EXPECT_EQ(reading.game->seed, seed);
      EXPECT_EQ(reading.game->deal, Deck::SeededDeal(mode, seed));
    }
    // Any deal of the deck, the first and last in the numbering among them.
    auto first = Deck::Init104Cards(mode);
    // Orderings are numbered in sorted order of Kind, so the sorted deck has the lowest number and
    // its reverse the highest. These two would show a digit count that is too small or leading
    // zeros that get lost.
    std::sort(first.begin(), first.end(),
              [](const auto& a, const auto& b) { return DealRank::Kind(a) < DealRank::Kind(b); });
    auto last = first;
    std::reverse(last.begin(), last.end());
    for (const auto& deal : {first, last, Deck::RandomDeal(mode, random), Deck::RandomDeal(mode, random)}) {
      const DealCodeReading reading = DealCode::Read(DealCode::ForDeal(deal, mode, false));
      ASSERT_TRUE(reading.game) << reading.Describe();
      EXPECT_EQ(reading.game->deal, deal);
      EXPECT_FALSE(reading.game->winnable);
    }
  }
}

TEST(DealCodeTest, SeedsAndCodesStayTheSameFromVersionToVersion) {
  // Shared codes must keep naming the same deal: these were written by the first version.
  const auto deal = Deck::SeededDeal(4, 123456789);
  // Four entries are enough to notice a change in the shuffle or in how a seed drives it.
  EXPECT_EQ(DealText::Format({deal.begin(), deal.begin() + 4}), "2|Spade_10|Spade_6|Club_7|Diamond");
  // The literal ties down the alphabet, the grouping by dashes and the check characters together.
  // A failure here means that codes already shared would stop working, so the expected text must
  // not simply be updated.
  EXPECT_EQ(DealCode::ForSeed(2, 123456789), "3222-6BQ5-246P");
}

TEST(DealCodeTest, EveryChangedCharacterIsRefused) {
  for (const std::string& code : SampleCodes()) {
    const std::string plain = Plain(code);
    // The loop covers the header and the check characters too, not just the digits between them.
    for (std::size_t at = 0; at < plain.size(); ++at) {
      for (char other : DealCode::Alphabet) {
        if (other == plain[at]) continue;
        std::string changed = plain;
        changed[at] = other;
        EXPECT_EQ(DealCode::Read(changed).problem, Problem::Mistyped)
            << code << ": position " << at << " as " << other;
      }
    }
  }
}

TEST(DealCodeTest, EverySwapOfNeighboursIsRefused) {
  for (const std::string& code : SampleCodes()) {
    const std::string plain = Plain(code);
    for (std::size_t at = 0; at + 1 < plain.size(); ++at) {
      // Swapping two equal characters gives the same valid code again, as with the run of 2s in
      // 3222-6BQ5-246P, so there is nothing to refuse.
      if (plain[at] == plain[at + 1]) continue;
      std::string swapped = plain;
      std::swap(swapped[at], swapped[at + 1]);
      EXPECT_EQ(DealCode::Read(swapped).problem, Problem::Mistyped) << code << ": positions " << at;
    }
  }
}

TEST(DealCodeTest, TypedCodesMayUseAnyCaseSpacesAndDashes) {
  const std::string code = DealCode::ForSeed(2, 424242);
  std::string lower = code;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
  std::string spaced;
  // The inner append returns the string, so each character is followed by its own separator, one
  // after the last character included.
  for (char c : Plain(code)) (spaced += c) += " - ";
  for (const std::string& typed : {Plain(code), lower, "  " + spaced + "\n", "\t" + code + "\r\n"}) {
    const DealCodeReading reading = DealCode::Read(typed);
    ASSERT_TRUE(reading.game) << "'" << typed << "': " << reading.Describe();
    EXPECT_EQ(reading.game->seed, 424242u);
    // Whatever way the code was typed, the reading reports it in the spelling that ForSeed writes.
    EXPECT_EQ(reading.game->code, code);
  }
}

TEST(DealCodeTest, HostileTextIsRefusedWithItsReason) {
  const std::string good = DealCode::ForSeed(1, 99);
  // A seed code without dashes is one header character, nine digits and two check characters, so
  // this takes positions 1 to 9.
  const std::string seedBody = Plain(good).substr(1, 9);
  // Sample 2 is the deal code of a one-suit deal. Taking off its header and two check characters
  // leaves the number of digits such a code needs.
  const std::size_t oneSuitDigits = Plain(SampleCodes()[2]).size() - 3;
  struct Case {
    const char* what;
    std::string typed;
    Problem problem;
    std::string character;
  };
  // The rows also show the order of the checks. Length comes first and counts blanks, then the
  // characters, then the check characters, and only after that the meaning. So a code cut to three
  // characters plus a 1 is a BadCharacter, although it is too short as well. The NUL case passes
  // its length because a plain C string would end at the NUL.
  const Case cases[] = {
      {"empty", "", Problem::Empty, ""},
      {"only blanks and dashes", " - -\t", Problem::Empty, ""},
      {"endless", std::string(100000, 'A'), Problem::TooLong, ""},
      {"one past the limit", good + std::string(DealCode::MaxTypedLength - good.size() + 1, ' '),
       Problem::TooLong, ""},
      {"letter O for zero", "O" + good, Problem::BadCharacter, "O"},
      {"digit one", good.substr(0, 3) + "1", Problem::BadCharacter, "1"},
      {"lower-case l", "l", Problem::BadCharacter, "l"},
      {"non-ASCII", good.substr(0, 5) + "\xc3\xa9" + good.substr(5), Problem::BadCharacter, "\xc3\xa9"},
      {"broken UTF-8", "\xe2\x82", Problem::BadCharacter, "0xE2"},
      {"a NUL byte", std::string("AB\0CD", 5), Problem::BadCharacter, "0x00"},
      {"a control character", "AB\x1b", Problem::BadCharacter, "0x1B"},
      {"one character", "A", Problem::Mistyped, ""},
      {"a character short", Plain(good).substr(0, 11), Problem::Mistyped, ""},
      {"a later version", WithChecks("C" + seedBody), Problem::NewerVersion, ""},
      {"the last header value", WithChecks("Z" + seedBody), Problem::NewerVersion, ""},
      {"a seed code a digit short", WithChecks(Plain(good).substr(0, 9)), Problem::NotADeal, ""},
      {"a deal number past the last deal", WithChecks("5" + std::string(oneSuitDigits, 'Z')),
       Problem::NotADeal, ""},
  };
  for (const Case& c : cases) {
    const DealCodeReading reading = DealCode::Read(c.typed);
    EXPECT_FALSE(reading.game) << c.what;
    EXPECT_EQ(reading.problem, c.problem) << c.what << ": " << reading.Describe();
    // A printable character is reported as it was typed, so a small l stays small. Broken UTF-8
    // and control characters are given as a hex byte.
    EXPECT_EQ(reading.character, c.character) << c.what;
    EXPECT_FALSE(reading.Describe().empty());
  }
  // Up to the limit, blanks around a good code are fine.
  EXPECT_TRUE(DealCode::Read(good + std::string(DealCode::MaxTypedLength - good.size(), ' ')).game);
}

TEST(DealCodeTest, TheGameKeepsItsSeedCodeWhileItNamesTheDeal) {
  AppGameData progress;
  progress.GameScoreMode = 2;
  EXPECT_EQ(DealCode::OfGame(progress), "") << "no deal on record";

  progress.CardReStartList = Deck::SeededDeal(2, 31337);
  progress.GameDealCode = DealCode::ForSeed(2, 31337);
  // The stored code fits the list and the mode, so it is handed out as it is and the short seed
  // form survives.
  EXPECT_EQ(DealCode::OfGame(progress), *progress.GameDealCode);

  // A saved game of an earlier version, or a code left from another deal: made from the list.
  using Stored = std::optional<std::string>;
  // The three values are no code, a valid code of another deal and text that cannot be read. In
  // each case the card list decides and the stored code gives way.
  for (const Stored& stored : {Stored{}, Stored{DealCode::ForSeed(2, 1)}, Stored{"not a code"}}) {
    progress.GameDealCode = stored;
    // With the flag set, the test also sees that a code made from the list carries GameWinDeal
    // over.
    progress.GameWinDeal = true;
    const DealCodeReading reading = DealCode::Read(DealCode::OfGame(progress));
    ASSERT_TRUE(reading.game);
    EXPECT_EQ(reading.game->deal, progress.CardReStartList);
    EXPECT_TRUE(reading.game->winnable);
  }
  progress.GameScoreMode = 4;
  EXPECT_EQ(DealCode::OfGame(progress), "") << "a two-suit deck is no deal of four suits";
}

TEST(DealRankTest, NumbersEveryOrderingOfASmallDeckOnce) {
  // Two aces and a two of spades, and a heart: 4! / 2! = 12 orderings.
  DealRank::Counts counts(DealRank::KindCount, 0);
  counts[0] = 2;
  counts[1] = 1;
  counts[13] = 1;
  // The entries must start in rising order of Kind, here 0, 0, 1, 13. next_permutation goes on
  // from where it stands, so an unsorted start would skip the orderings before it.
  std::vector<CardReStart> deal = {{1, CardSuit::Spade}, {1, CardSuit::Spade}, {2, CardSuit::Spade},
                                   {1, CardSuit::Heart}};
  EXPECT_EQ(DealRank::Count(counts), WholeNumber(12));
  std::vector<bool> seen(12, false);
  auto less = [](const CardReStart& a, const CardReStart& b) { return DealRank::Kind(a) < DealRank::Kind(b); };
  std::uint32_t expected = 0;
  do {
    auto rank = DealRank::Rank(deal, counts);
    ASSERT_TRUE(rank);
    EXPECT_EQ(*rank, WholeNumber(expected++)) << "orderings are numbered in sorted order";
    // Going back from the number must give the same ordering, so every rank is checked in both
    // directions.
    EXPECT_EQ(DealRank::Unrank(*rank, counts), deal);
  } while (std::next_permutation(deal.begin(), deal.end(), less));
  EXPECT_EQ(expected, 12u);
  // Valid numbers run from 0 to 11, which makes 12 the first one without an ordering.
  EXPECT_FALSE(DealRank::Unrank(WholeNumber(12), counts));
  EXPECT_FALSE(DealRank::Rank({{1, CardSuit::Spade}, {1, CardSuit::Spade}, {1, CardSuit::Spade},
                               {1, CardSuit::Heart}}, counts))
      << "three aces are not this deck";
}

}  // namespace
}  // namespace tessaly
