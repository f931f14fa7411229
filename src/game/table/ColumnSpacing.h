#pragma once
// How tightly a column's cards overlap so its exposed card stays above the floor, by default
// 70 canvas units over the bottom edge. Standard spacing shrinks all three gaps in step; even
// spacing spreads every face-up card alike. Pure arithmetic over the column's face states.

#include <vector>

#include "game/table/CardsDealSpace.h"

namespace tessaly {

class ColumnSpacing {
 public:
  static constexpr int MaxShrinkSteps = 51;

  // The lowest slot y (play-area frame) that still fits, clearance canvas units above the
  // bottom edge.
  static float Floor(float canvasHeight, float middleLocalpositionY, float clearance = 70) {
    return clearance - canvasHeight - middleLocalpositionY;
  }

  // Gap below card i by the gap rule.
  static float Gap(const CardsDealSpace& space, bool faceDown, int index, int movableStart);

  // Offsets (0 for card 0, then negative) of every card's slot below the column's base.
  static std::vector<float> SlotOffsets(const CardsDealSpace& space,
                                        const std::vector<bool>& faceDown, int movableStart);

  // Standard spacing from the defaults; false when it gave up after the step limit.
  static bool CalcOneColumnSpace(CardsDealSpace& space, const std::vector<bool>& faceDown,
                                 int movableStart, float topY, float floorY);

  // Even spacing from the defaults; columns under two cards keep standard spacing.
  static void CalcColumnSpaceAvg(CardsDealSpace& space, const std::vector<bool>& faceDown,
                                 float topY, float floorY);
};

}  // namespace tessaly
