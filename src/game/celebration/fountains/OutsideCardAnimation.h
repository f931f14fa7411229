#pragma once
// Outside: the cards bounce away from the collection across the floor of the screen in
// four waves, each bounce lower than the one before.

#include <vector>

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class OutsideCardAnimation : public BaseCardAnimation {
 public:
  using BaseCardAnimation::BaseCardAnimation;

  void StartOfEffect() override;
  int Number() const override { return 2; }

  // The 23 points of the bounce path for a first card at `start`; `cardHeight` is its face's.
  static std::vector<Vec3> BouncePath(Vec3 start, float cardHeight, Vec2 referenceSize,
                                      SizeI screenPixels);

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::Complete; }

 private:
  Node* parent1 = nullptr;
};

}  // namespace tessaly
