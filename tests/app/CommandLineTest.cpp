/*
 * Checks ParseCommandLine from the outside: which options it reads into a CommandLine, the exact
 * message it gives for a refusal, and how help and version get past the other checks. Parse puts a
 * program name in front of the listed arguments and passes them on, so a test lists only the
 * options. A refusal comes back as an empty optional, with its reason in the error string.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

std::optional<CommandLine> Parse(std::vector<const char*> args, std::string& error) {
  // The parser takes the same argument list as main, where the program name comes first. The list
  // is passed by value, so the insertion leaves the caller's copy alone.
  args.insert(args.begin(), "tessaly");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  auto line = Parse({"--headless", "--data-dir", "/tmp/d", "--script", "s.txt", "--deal",
                     "deal.txt", "--mode", "2", "--language", "Japanese"},
                    error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(line->dataDir, "/tmp/d");
  EXPECT_EQ(line->script, "s.txt");
  // Game options stay text, keyed by the option name without its dashes. at() throws for a missing
  // key, so an option that was dropped fails the test.
  EXPECT_EQ(line->gameOptions.at("deal"), "deal.txt");
  EXPECT_EQ(line->gameOptions.at("mode"), "2");
  EXPECT_EQ(line->language, "Japanese");
  // The platform's names of the two Chinese scripts read as their folder names.
  EXPECT_EQ(Parse({"--language", "ChineseTraditional"}, error)->language, "Traditional");
}

TEST(CommandLineTest, RefusesWhatItCannotRun) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--script", "a", "--mode"}, "--mode needs a value"},
      {{"--mode", "3"}, "--mode takes 1, 2 or 4, not '3'"},
      {{"--mode", "04"}, "--mode takes 1, 2 or 4, not '04'"},
      {{"--language", "../fr"},
       "--language takes an English language name such as French or Chinese, not '../fr'"},
      {{"--deal-code", ""}, "--deal-code: the code is empty"},
      {{"--deal-code", "3222-6BQ5-246Q"}, "--deal-code: the code is mistyped: a character is wrong, missing or extra"},
      {{"--deal-code", "3222-6BQ5-246P", "--mode", "2"},
       "--deal-code names the deal and its mode: it goes without --deal and --mode"},
      {{"--language", "french"},
       "--language takes an English language name such as French or Chinese, not 'french'"},
  };
  for (const auto& c : cases) {
    // A new string for each case, so a message left by the previous one cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, ADealCodeIsKeptAsTheGameWritesIt) {
  std::string error;
  auto line = Parse({"--deal-code", "3222 6bq5 246p"}, error);
  ASSERT_TRUE(line) << error;
  // Small letters and spaces are put into one form: 3222 6bq5 246p is kept as 3222-6BQ5-246P.
  EXPECT_EQ(line->gameOptions.at("deal-code"), "3222-6BQ5-246P");
}

TEST(CommandLineTest, HelpNeedsNothingElse) {
  std::string error;
  // --headless without a script is refused on its own, yet passes here because help is asked for.
  auto line = Parse({"--headless", "--help"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->help);
  EXPECT_NE(CommandLineHelp().find("--data-dir"), std::string::npos);
  line = Parse({"--headless", "--version"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->version);
  EXPECT_EQ(CommandLineVersion(), "tessaly " TESSALY_VERSION "\n");
}

}  // namespace
}  // namespace tessaly
