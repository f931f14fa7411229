/*
 * Checks the text form of a step, five fields joined by underscores: from, to, count and two
 * booleans. Reading must give back an equal step or nothing, and a new step must count as no kind.
 */
#include "records/UserStep.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(UserStepTest, TextFormRoundTrip) {
  UserStep step;
  step.FromColumn = 3;
  step.ToColumn = 11;
  step.CardCount = 13;
  step.PreCardIsBack = true;
  EXPECT_EQ(step.ToString(), "3_11_13_True_False");
  EXPECT_EQ(UserStep::StringToStepAction(step.ToString()), step);
}

TEST(UserStepTest, ReadsBooleansInAnyCaseAndRefusesBrokenText) {
  auto step = UserStep::StringToStepAction("-2_-1_10_false_TRUE");
  ASSERT_TRUE(step);
  EXPECT_TRUE(step->IsRowDeal());
  EXPECT_FALSE(step->PreCardIsBack);
  EXPECT_TRUE(step->WashCardList);
  // In turn: empty, a field short, a field too many, a non-number and a non-boolean.
  for (const char* bad : {"", "1_2_3_True", "1_2_3_True_False_x", "a_2_3_True_False",
                          "1_2_3_yes_False"}) {
    EXPECT_FALSE(UserStep::StringToStepAction(bad)) << bad;
  }
}

TEST(UserStepTest, FreshStepIsNoKind) {
  UserStep step;
  EXPECT_EQ(step.FromColumn, -2);
  EXPECT_EQ(step.ToColumn, -2);
  EXPECT_FALSE(step.IsMove() || step.IsCollection() || step.IsRowDeal());
}

}  // namespace
}  // namespace tessaly
