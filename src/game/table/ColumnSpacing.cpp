/*
 * Shrinks the gaps of a column until its exposed card no longer lies below the floor, and turns
 * the gaps into slot offsets. Both calculators start by resetting the space they are given, so an
 * earlier result never carries over, and leave their answer in it for Gap and SlotOffsets to read.
 * Heights grow upwards: a card lower in the column has a smaller y.
 */
#include "game/table/ColumnSpacing.h"

namespace tessaly {

namespace {

// Stops at zero instead of going negative: a gap of 1 with a step of 2 becomes 0.
float Shrunk(float gap, float step) { return gap > 0 ? (gap - step > 0 ? gap - step : 0) : gap; }

float ExposedY(const CardsDealSpace& space, const std::vector<bool>& faceDown, int movable,
               float topY) {
  float y = topY;
  // Each gap belongs to the card above it, so the last card adds none. Writing i + 1 < size keeps
  // an empty list from wrapping the unsigned count.
  for (std::size_t i = 0; i + 1 < faceDown.size(); ++i) {
    y -= ColumnSpacing::Gap(space, faceDown[i], static_cast<int>(i), movable);
  }
  return y;
}

}  // namespace

float ColumnSpacing::Gap(const CardsDealSpace& space, bool faceDown, int index,
                         int movableStart) {
  if (faceDown) return space.BackDis;
  return index >= movableStart ? space.KToASpace : space.AveSpace;
}

std::vector<float> ColumnSpacing::SlotOffsets(const CardsDealSpace& space,
                                              const std::vector<bool>& faceDown,
                                              int movableStart) {
  std::vector<float> offsets;
  float offset = 0;
  for (std::size_t k = 0; k < faceDown.size(); ++k) {
    if (k > 0) offset -= Gap(space, faceDown[k - 1], static_cast<int>(k - 1), movableStart);
    offsets.push_back(offset);
  }
  return offsets;
}

bool ColumnSpacing::CalcOneColumnSpace(CardsDealSpace& space, const std::vector<bool>& faceDown,
                                       int movableStart, float topY, float floorY) {
  space.ResetDealData();
  if (faceDown.size() < 2) return true;
  // Five per cent of each default per step: all three reach zero together after 20 steps.
  const float back = CardsDealSpace::DealNotShowSpace * 0.05f;
  const float ave = CardsDealSpace::DealShowSpace * 0.05f;
  const float ktoa = CardsDealSpace::DealDescendingShowSpace * 0.05f;
  int steps = 0;
  while (ExposedY(space, faceDown, movableStart, topY) < floorY) {
    // With all gaps at zero the exposed card sits at topY, so a topY below the floor can never
    // fit; this limit ends the loop then, leaving the shrunken gaps in space.
    if (steps == MaxShrinkSteps) return false;
    space.SetDealData(Shrunk(space.BackDis, back), Shrunk(space.AveSpace, ave),
                      Shrunk(space.KToASpace, ktoa));
    ++steps;
  }
  return true;
}

void ColumnSpacing::CalcColumnSpaceAvg(CardsDealSpace& space, const std::vector<bool>& faceDown,
                                       float topY, float floorY) {
  space.ResetDealData();
  if (faceDown.size() < 2) return;
  float s = CardsDealSpace::DealDescendingShowSpace;
  auto exposed = [&] {
    float y = topY;
    for (std::size_t i = 0; i + 1 < faceDown.size(); ++i) y -= faceDown[i] ? space.BackDis : s;
    return y;
  };
  // Once both gaps are zero nothing can move the column higher, so the loop ends there.
  while (exposed() < floorY && (space.BackDis > 0 || s > 0)) {
    // With two face-down and four face-up cards, five gaps count, so a pass lifts the exposed card
    // by 2 × 0.5 + 3 × 2 = 7 units until one gap reaches zero.
    space.BackDis = Shrunk(space.BackDis, 0.5f);
    s = Shrunk(s, 2.0f);
  }
  space.AveSpace = s;
  space.KToASpace = s;
}

}  // namespace tessaly
