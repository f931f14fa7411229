/*
 * Compares easing curves with known values, then checks properties that hold between those points.
 * The table samples many curves at a few times, a loop checks both ends of the whole enum range,
 * and the last test covers overshoot and bounds.
 */
#include "scene/Ease.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// One sample of a curve, with t running from 0 to 1. For example, InBounce at 0.5 is 1 minus
// OutBounce at 0.5: 1 - 0.765625 = 0.234375.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values of the standard curves (back overshoot 1.70158, bounce 7.5625 / 2.75).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},        {Ease::Linear, 0.5f, 0.5f},
    {Ease::InQuad, 0.25f, 0.0625f},      {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.5f, 0.5f},
    {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.25f, 0.4726563f}, {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},  {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
};

TEST(EaseTest, CurvesMatchTheirReferenceValues) {
  for (const EaseCase& c : kCases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop relies on the enumerators being consecutive, with Linear first and InOutElastic last.
  // A curve added after InOutElastic would be missed until this bound is moved.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5f) << "ease " << e;
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5f) << "ease " << e;
  }
}

TEST(EaseTest, BackCurvesOvershootAndBounceStaysInside) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
  for (float t = 0; t <= 1; t += 0.01f) {
    float v = EaseValue(Ease::OutBounce, t);
    EXPECT_GE(v, 0) << t;
    // The bounce touches 1 at each landing, first at t = 1/2.75, so the bound leaves a little room
    // for float rounding.
    EXPECT_LE(v, 1.00001f) << t;
  }
}

}  // namespace
}  // namespace tessaly
