/*
 * Computes one bounce path from the first card's position and sends all 52 cards along it,
 * staggered by wave and by place in the wave. BouncePath is pure arithmetic: it samples a
 * shrinking wave above the floor, adds floor points and sorts the result into travel order.
 */
#include "game/celebration/fountains/OutsideCardAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

std::vector<Vec3> OutsideCardAnimation::BouncePath(Vec3 start, float cardHeight,
                                                   Vec2 referenceSize, SizeI screenPixels) {
  const float x0 = start.x;
  const float y0 = start.y;
  const float width = referenceSize.x;
  const bool left = x0 <= 0;
  // The floor: half a card above the bottom edge of the screen.
  const float screenHeight = static_cast<float>(screenPixels.height) * width /
                             static_cast<float>(std::max(1, screenPixels.width));
  // A 1440 x 2880 screen at reference width 720 gives screenHeight 1440, so a 95-unit card has its
  // floor at 47.5 - 720 = -672.5.
  const float c = cardHeight / 2 - screenHeight / 2;
  const float endX = left ? -width / 2 : width / 2;
  const float e = -3 * endX;
  const float f = y0 - c;
  constexpr float pi = std::numbers::pi_v<float>;

  std::vector<Vec3> points;
  for (int k = 0; k < 20; ++k) {
    const float amplitude = f * std::pow(0.95f, static_cast<float>(k));
    // At width 720 a step is 1080 / 20 = 54 units, and five steps shrink the amplitude to about
    // 77%.
    const float x = x0 + e * static_cast<float>(k) / 20;
    const float g = left ? static_cast<float>(k) * pi / 5 : 4 * pi - static_cast<float>(k) * pi / 5;
    const float y = c + amplitude * (left ? std::abs(std::cos(g)) : std::abs(std::sin(g)));
    points.push_back({x, y, start.z});
  }
  for (int i = 0; i < 3; ++i) {
    // For a start at x0 <= 0 and width 720 the offsets are 135, 405 and 675, that is k = 2.5, 7.5
    // and 12.5. The cosine is zero there, between two samples, so the loop above misses these
    // floor contacts.
    const float q = (static_cast<float>(i) + 0.5f) / 4 * e;
    points.push_back({left ? x0 + q : q - x0, c, start.z});
  }
  // The floor points were appended last; unsorted, the card would double back for them.
  std::stable_sort(points.begin(), points.end(), [left](const Vec3& a, const Vec3& b) {
    return left ? a.x < b.x : a.x > b.x;
  });
  return points;
}

void OutsideCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  if (EffectCards.size() < 52) return;
  parent1 = CreateAreaObject();
  for (int i = 51; i >= 0; --i) {
    Node* card = EffectCards[static_cast<std::size_t>(i)];
    card->SetParent(parent1, true);
    card->SetActive(true);
  }
  // Read after SetParent, so the start is in parent1's frame like the path built from it.
  const auto points = BouncePath(EffectCards[0]->LocalPosition(), stage_.cardSize.y,
                                 stage_.referenceSize, stage_.screenPixels);
  TweenManager& tweens = GetScene().Tweens();
  for (int n = 0; n < 4; ++n) {
    for (int j = 0; j < 13; ++j) {
      Node* card = EffectCards[static_cast<std::size_t>(13 * n + j)];
      tweens.Path(card, points, 4)
          .SetEase(Ease::Linear)
          .SetDelay(static_cast<float>(n) * 1.2f + static_cast<float>(j) * 0.05f);
    }
  }
  // The last card leaves at 3 * 1.2 + 12 * 0.05 = 4.2 s and travels for 4 s, which leaves 0.5 s to
  // spare.
  After(8.7f, [this] { EndOfEffect(); });
}

}  // namespace tessaly
