/*
 * Checks that a downloaded text is accepted as a deal only when it is complete and fits the
 * requested mode, and that server paths are built from the mode and the deal counts. Valid samples
 * come from the test content tree; the bad ones are made by cutting or extending them.
 */
#include "online/DealAnswer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "online/OnlineTestBed.h"

namespace tessaly::testing {
namespace {

// The argument is the folder index, not the mode: index 3 holds the four-suit deals. A missing
// file gives an empty text.
std::string TreeDeal(int suitIndex) {
  std::ifstream in(ContentTree() / "WinData2" / ("data" + std::to_string(suitIndex)) / "0",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DealAnswerTest, OnlyAWholeDealOfTheModeReads) {
  const std::string one = TreeDeal(1);
  const std::string four = TreeDeal(3);
  struct Case {
    std::string text;
    int mode;
    bool reads;
  } cases[] = {
      {one, 1, true},
      {one + "\n", 1, true},  // a line end a web server may add
      {four, 4, true},
      {one, 2, false},  // one suit's deal is not a two-suit deal
      {four, 1, false},
      {one.substr(0, one.rfind('_')), 1, false},  // 103 entries
      {one + "_", 1, false},                      // a separator after the last entry
      {one + "_1|Spade", 1, false},               // 105 entries
      {"<html>404</html>", 1, false},
      {"", 1, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto deal = DealAnswer::ReadDeal(c.text, c.mode, error);
    EXPECT_EQ(deal.has_value(), c.reads)
        << c.text.substr(0, 30) << " mode " << c.mode << ": " << error;
    if (deal) {
      EXPECT_EQ(deal->size(), 104u);
    } else {
      // A refusal must come with a reason.
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(DealAnswerTest, ServerPathsUseTheSuitIndexAndTheCounts) {
  const std::array<int, 3> counts{13754, 6858, 404};
  std::vector<int> uppers;
  // Picks the highest number allowed and records the limit it was given. The limit is exclusive: a
  // count of 404 leads to deal 403 at most.
  const auto last = [&](int upper) {
    uppers.push_back(upper);
    return upper - 1;
  };
  EXPECT_EQ(DealAnswer::RandomServerPath(1, counts, last), "WinData2/data1/13753");
  EXPECT_EQ(DealAnswer::RandomServerPath(2, counts, last), "WinData2/data2/6857");
  EXPECT_EQ(DealAnswer::RandomServerPath(4, counts, last), "WinData2/data3/403");
  EXPECT_EQ(uppers, (std::vector<int>{13754, 6858, 404}));
  EXPECT_EQ(DealAnswer::RandomServerPath(4, counts, [](int) { return 0; }), "WinData2/data3/0");
}

}  // namespace
}  // namespace tessaly::testing
