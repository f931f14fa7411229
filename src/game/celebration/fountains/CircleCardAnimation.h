#pragma once
// Circle: the cards lay a ring clockwise from the top while the ring spins one and a half to
// three turns either way, then the ring bursts outwards (drawn from pictures of the ring while
// it grows).

#include <array>
#include <vector>

#include "game/celebration/fountains/BaseCardAnimation.h"

namespace tessaly {

class SubtreePicture;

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
  static constexpr float kTurnTime = 8;
  static constexpr float kZoomScale = 8;
  // The last card has joined the ring by 4.23 s; its pictures are made from then on, into
  // blank ones made in the light frames of its start.
  static constexpr float kPicturesMadeAhead = 0.6f;
  static constexpr float kPictureStart = 5;
  // The ring at its own size, and larger: no frame of the zoom shows a picture grown by more
  // than 1.7 times, so its cards look as sharp as drawn one by one. A card a frame makes the
  // last by 8.5 s, before the zoom needs it. Only sizes up to the cards' own artwork are made:
  // a picture grown beyond them is as sharp as the cards grown so (on a large screen a single
  // screen-sized picture may be all it takes).
  static constexpr std::array<float, 4> kPictureScales{1, 1.7f, 2.9f, 5};
  // How far the ring can grow before its cards' faces are drawn larger than their artwork.
  float ArtworkZoom() const;

  Node* parent1 = nullptr;
  SubtreePicture* picture_ = nullptr;
  std::vector<float> scales_;  // of the pictures made
  float itemdelay = 0;
  float roundAngle = 0;
};

}  // namespace tessaly
