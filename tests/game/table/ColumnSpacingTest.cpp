/*
 * Checks how the gaps between a column's cards shrink until the lowest card stays above the floor.
 * A column is given as face-down flags, the index where its movable run starts, and its top and
 * floor; the calculation fills a CardsDealSpace, and SlotOffsets turns that into one offset per
 * card. The last offset added to the top gives the height the tests compare.
 */
#include "game/table/ColumnSpacing.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Portrait on a 1280-unit canvas with the play area 805 down: the floor is at -405.
constexpr float kTop = 415;
const float kFloor = ColumnSpacing::Floor(1280, -805);

std::vector<bool> Column(int down, int up) {
  std::vector<bool> faceDown(static_cast<std::size_t>(down), true);
  faceDown.resize(static_cast<std::size_t>(down + up), false);
  return faceDown;
}

TEST(ColumnSpacingTest, StandardSpacing) {
  EXPECT_EQ(kFloor, -405);
  struct Case {
    const char* name;
    int down, up, runLength;
    float back, ave, ktoa, exposedY;
  };
  const Case cases[] = {
      {"fits with the defaults", 5, 15, 5, 10, 25, 40, 415 - 460},
      {"one shrink step lifts it over the floor", 5, 25, 13, 9.5f, 23.75f, 38, -373.5f},
      {"a single card keeps the defaults", 0, 1, 1, 10, 25, 40, 415},
  };
  for (const Case& c : cases) {
    auto faceDown = Column(c.down, c.up);
    int movable = c.down + c.up - c.runLength;
    CardsDealSpace space;
    // Starts from gaps unlike the defaults, so the expected values must come from the calculation.
    space.SetDealData(1, 1, 1);
    EXPECT_TRUE(ColumnSpacing::CalcOneColumnSpace(space, faceDown, movable, kTop, kFloor)) << c.name;
    EXPECT_FLOAT_EQ(space.BackDis, c.back) << c.name;
    EXPECT_FLOAT_EQ(space.AveSpace, c.ave) << c.name;
    EXPECT_FLOAT_EQ(space.KToASpace, c.ktoa) << c.name;
    EXPECT_FLOAT_EQ(kTop + ColumnSpacing::SlotOffsets(space, faceDown, movable).back(), c.exposedY)
        << c.name;
  }
}

TEST(ColumnSpacingTest, DefaultGapsReachTheFloorExactlyOnceOver) {
  // 5 down, 12 above the run and a 13-card run: 415 - 830 = -415 with the defaults.
  auto faceDown = Column(5, 25);
  CardsDealSpace space;
  EXPECT_FLOAT_EQ(kTop + ColumnSpacing::SlotOffsets(space, faceDown, 17).back(), -415);
}

TEST(ColumnSpacingTest, GivesUpWhenNothingFitsAndStacksTheCards) {
  auto faceDown = Column(3, 4);
  CardsDealSpace space;
  // The floor lies above the column's top, so even cards stacked without gaps cannot clear it.
  EXPECT_FALSE(ColumnSpacing::CalcOneColumnSpace(space, faceDown, 5, kTop, kTop + 100));
  EXPECT_EQ(space.BackDis, 0);
  EXPECT_EQ(space.AveSpace, 0);
  EXPECT_EQ(space.KToASpace, 0);
  for (float offset : ColumnSpacing::SlotOffsets(space, faceDown, 5)) EXPECT_EQ(offset, 0);
}

TEST(ColumnSpacingTest, EvenSpacing) {
  auto faceDown = Column(5, 15);
  CardsDealSpace space;
  ColumnSpacing::CalcColumnSpaceAvg(space, faceDown, kTop, kFloor);
  EXPECT_TRUE(space.IsEvenSpacing());
  // Even spacing ignores the run: 5 gaps of 10 and 14 of 40 make 610, and 415 - 610 = -195.
  EXPECT_FLOAT_EQ(kTop + ColumnSpacing::SlotOffsets(space, faceDown, 15).back(), -195);

  CardsDealSpace single;
  ColumnSpacing::CalcColumnSpaceAvg(single, Column(0, 1), kTop, kFloor);
  EXPECT_FALSE(single.IsEvenSpacing()) << "a lone card stays in standard spacing";

  // A floor above the column's top ends once both gaps are gone.
  CardsDealSpace stuck;
  ColumnSpacing::CalcColumnSpaceAvg(stuck, faceDown, kTop, kTop + 10);
  EXPECT_EQ(stuck.BackDis, 0);
  EXPECT_EQ(stuck.KToASpace, 0);
}

}  // namespace
}  // namespace tessaly
