#pragma once
// Fall: the 52 cards scatter one by one over the whole screen, then all of them pulse
// until the end 3 s after the last one landed.

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class FallCardAnimation : public BaseCardAnimation {
 public:
  using BaseCardAnimation::BaseCardAnimation;
  static constexpr float movetime = 0.05f;

  void StartOfEffect() override;
  int Number() const override { return 0; }

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::LeaveRunning; }

 private:
  float movedelay = 0;
  Node* parent1 = nullptr;
  bool pulsesAllowed_ = false;
};

}  // namespace tessaly
