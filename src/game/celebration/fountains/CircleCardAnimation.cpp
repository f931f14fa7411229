#include "game/celebration/fountains/CircleCardAnimation.h"

#include <cmath>
#include <numbers>

#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/SubtreePicture.h"

namespace tessaly {

void CircleCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  parent1 = CreateAreaObject();
  roundAngle = static_cast<float>(RandomInt(180, 720) + 360);
  if (RandomInt(0, 2) == 1) roundAngle = -roundAngle;
  Rudia = 180;
  TweenManager& tweens = GetScene().Tweens();
  for (std::size_t i = 0; i < EffectCards.size(); ++i) {
    itemdelay = static_cast<float>(i) * delay;
    const float degrees = 7.0f * static_cast<float>(i);
    const float b = degrees * std::numbers::pi_v<float> / 180;
    const Vec3 target{Rudia * std::sin(b), Rudia * std::cos(b), 0};
    // The card joins the ring as its glide and its turn start together.
    After(itemdelay, [this, i, target, degrees] {
      if (!Alive(i)) return;
      Node* card = EffectCards[i];
      card->SetParent(parent1, true);
      MoveTo(card, target, 0.15f, 0);
      GetScene().Tweens().Rotate(card, degrees + 90, 0.15f);
    });
  }
  // From the end of the turn on the ring only grows about its centre: the zoom is drawn from
  // pictures of it instead of 52 large overlapping turned cards. Once every card has joined,
  // the pictures are made a card a frame, as the ring will stand when the turn ends: at its own
  // size, then larger ones that keep the late zoom sharp.
  After(kPictureStart, [this] {
    picture_ = parent1->AddComponent<SubtreePicture>();
    for (float scale : kPictureScales) picture_->Prepare(roundAngle, scale, 1);
  });
  tweens.Rotate(parent1, roundAngle, kTurnTime).SetEase(Ease::InOutBack).OnComplete([this] {
    if (!endEffect && picture_) picture_->Show();
  });
  tweens.Scale(parent1, kZoomScale, 1).SetDelay(kTurnTime).SetEase(Ease::InBack).OnComplete([this] { EndOfEffect(); });
}

}  // namespace tessaly
