/*
 * Runs in three stages: StartOfEffect sends the groups to their corners, RunRounds loops them
 * round the diamond, and FileIntoStock gathers them at the stock and sets the closing time. Card
 * 51 alone carries the callbacks that start the next stage, and they do nothing once endEffect is
 * set.
 */
#include "game/celebration/fountains/FourLineCardAnimation.h"

#include <array>

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

// Group g holds cards 13g .. 13g + 12; the groups start at the top, right, bottom and left
// corners and each runs round the diamond clockwise from its own corner.
std::array<Vec3, 4> Corners() {
  const float w = FourLineCardAnimation::widthByRatio;
  const float h = FourLineCardAnimation::heightByRatio;
  return {Vec3{0, h, 0}, Vec3{w, 0, 0}, Vec3{0, -h, 0}, Vec3{-w, 0, 0}};
}

}  // namespace

void FourLineCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  if (EffectCards.size() < 52) return;
  parent = CreateAreaObject();
  const auto corners = Corners();
  TweenManager& tweens = GetScene().Tweens();
  for (int k = 51; k >= 0; --k) {
    const int group = k / 13;
    const int lowest = group * 13;
    Node* card = EffectCards[static_cast<std::size_t>(k)];
    card->SetParent(parent, true);
    Tween move = tweens.MoveLocal(card, corners[static_cast<std::size_t>(group)], 1)
                     .SetDelay(static_cast<float>(k - lowest) * 0.02f);
    // Card 51 has the longest delay, 12 * 0.02 = 0.24 s, so no card is due to land later than its
    // 1.24 s.
    if (k == 51) move.OnComplete([this] { if (!endEffect) RunRounds(); });
  }
}

void FourLineCardAnimation::RunRounds() {
  const auto corners = Corners();
  TweenManager& tweens = GetScene().Tweens();
  const float z = EffectCards[0]->LocalPosition().z;
  for (int k = 0; k < 52; ++k) {
    if (!Alive(static_cast<std::size_t>(k))) continue;
    const int group = k / 13;
    const int highest = group * 13 + 12;
    std::vector<Vec3> points;
    for (int step = 1; step <= 4; ++step) {
      // Steps 1 to 4 end at the card's own corner, where the second loop begins: group 2 visits
      // corners 3, 0, 1, 2.
      Vec3 corner = corners[static_cast<std::size_t>((group + step) % 4)];
      points.push_back({corner.x, corner.y, z});
    }
    Tween round = tweens.Path(EffectCards[static_cast<std::size_t>(k)], points, 1.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(2)
                      .SetDelay(static_cast<float>(highest - k) * 0.1f);
    if (k == 51) round.OnComplete([this] { if (!endEffect) FileIntoStock(); });
  }
}

void FourLineCardAnimation::FileIntoStock() {
  TweenManager& tweens = GetScene().Tweens();
  const Vec3 target = stage_.stockPosition;
  for (int g = 0; g < 4; ++g) {
    for (int j = 0; j < 13; ++j) {
      const auto index = static_cast<std::size_t>(13 * g + j);
      if (!Alive(index)) continue;
      Node* card = EffectCards[index];
      // Card 51 finishes its rounds after 3 s, when card 39 still has 1.2 s to go; a path left
      // running would compete with the move below.
      tweens.KillTweensOf(card);
      tweens.MoveLocal(card, target, 1).SetDelay(static_cast<float>(j) * 0.02f);
    }
  }
  // The last card of each group arrives after 12 * 0.02 + 1 s.
  AnimationTime = 1.24f;
  StartDelayEffect = true;
}

}  // namespace tessaly
