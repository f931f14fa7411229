#pragma once
// Circle: the cards lay a ring clockwise from the top while the ring spins one and a half to
// three turns either way, then the ring bursts outwards
// (drawn from one picture of the ring while it grows).

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class CircleCardAnimation : public BaseCardAnimation {
 public:
  using BaseCardAnimation::BaseCardAnimation;
  static constexpr float delay = 0.08f;

  void StartOfEffect() override;
  int Number() const override { return 3; }
  float RoundAngle() const { return roundAngle; }

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::Complete; }

 private:
  Node* parent1 = nullptr;
  float itemdelay = 0;
  float roundAngle = 0;
};

}  // namespace tessaly
