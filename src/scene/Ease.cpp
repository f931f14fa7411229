/*
 * Evaluates easing curves as stateless functions of progress. EaseValue picks a formula by
 * enumerator; the bounce and elastic families each rest on one Out helper, which their In and
 * InOut forms mirror or halve. Progress is not clamped on entry, so the polynomial curves
 * extrapolate outside 0 to 1.
 */
#include "scene/Ease.h"

#include <cmath>
#include <numbers>

namespace tessaly {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

// Because n is d squared, neighbouring arcs meet at 1: at t = 1/d the first gives n/d² = 1 and the
// second 0.25 + 0.75 = 1. Changing one constant alone would open a jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // At t = 1 the formula gives about 1.0005, so the ends are pinned to land exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * std::pow(1 - t, 4.0f);
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      // The halves meet at 0.5: u = 1 gives 0.5 * 1 above, and u = -1 gives 0.5 * (-1 + 2) here.
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
      return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace tessaly
