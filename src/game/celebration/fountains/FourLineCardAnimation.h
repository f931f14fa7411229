#pragma once
// Four lines: four groups of 13 cards gather at the corners of a diamond, chase each other
// round it twice, then file into the stock.

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class FourLineCardAnimation : public BaseCardAnimation {
 public:
  using BaseCardAnimation::BaseCardAnimation;
  static constexpr float widthByRatio = 300;
  static constexpr float heightByRatio = 300;

  void StartOfEffect() override;
  int Number() const override { return 1; }

 protected:
  CardTweensAtEnd TweensAtEnd() const override { return CardTweensAtEnd::Complete; }

 private:
  Node* parent = nullptr;

  void RunRounds();
  void FileIntoStock();
};

}  // namespace tessaly
