#pragma once
// Flow: the last pile's 13 cards drop one by one from the collection, bounce on the floor
// and slide off the screen, each leaving a trail of still copies behind it.

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class PokerFallElement;

class FlowCardAnimation : public BaseCardAnimation {
 public:
  using BaseCardAnimation::BaseCardAnimation;

  void StartOfEffect() override;
  int Number() const override { return 5; }
  // The sideways direction of the cards: +1 right, -1 left.
  static float SlideDirection(bool portrait, bool leftHand);
  const std::vector<PokerFallElement*>& Elements() const { return EffectList; }

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::LeaveRunning; }
  void Step(float dt) override;

 private:
  Node* parent1 = nullptr;
  Node* parent2 = nullptr;
  float checkgameover = 0;
  std::vector<PokerFallElement*> EffectList;
};

}  // namespace tessaly
