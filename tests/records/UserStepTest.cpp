/*
 * Checks the defaults of a UserStep and its text form of five fields joined by underscores, whose
 * two flags are written True and False but also accepted in other letter case.
 */
#include "records/UserStep.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(UserStepTest, ANewStepComesFromAndGoesNowhere) {
  const UserStep step;
  EXPECT_EQ(step.FromColumn, -2);
  EXPECT_EQ(step.ToColumn, -2);
  EXPECT_EQ(step.CardCount, 0);
  EXPECT_FALSE(step.PreCardIsBack || step.WashCardList);
}

TEST(UserStepTest, TextFormRoundTripsAndRejectsBrokenSteps) {
  UserStep deal;
  deal.FromColumn = -2;
  deal.ToColumn = -1;
  deal.CardCount = 10;
  deal.PreCardIsBack = true;
  EXPECT_EQ(deal.ToString(), "-2_-1_10_True_False");
  EXPECT_EQ(UserStep::StringToStepAction("-2_-1_10_true_FALSE"), deal);
  // Empty text, four or six fields, a count that is no number and flags given as digits are each
  // refused with a result that tests false.
  for (const char* text :
       {"", "-2_-1_10_True", "-2_-1_10_True_False_1", "-2_-1_ten_True_False", "-2_-1_10_1_0"}) {
    EXPECT_FALSE(UserStep::StringToStepAction(text)) << text;
  }
}

}  // namespace
}  // namespace tessaly
