#pragma once
// Heart: the cards take their places on a heart outline and then travel round it together,
// one point every 0.1 s.

#include "game/celebration/fountains/BaseCardAnimation.h"
#include "game/celebration/fountains/HeartOutline.h"

namespace tessaly {

class HeartCardAnimation : public BaseCardAnimation {
 public:
  HeartCardAnimation(FountainStage stage, HeartOutline outline)
      : BaseCardAnimation(std::move(stage)), outline_(std::move(outline)) {}

  void StartOfEffect() override;
  int Number() const override { return 4; }

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::Complete; }

 private:
  HeartOutline outline_;
  Node* parent = nullptr;
  Node* heart = nullptr;
};

}  // namespace tessaly
