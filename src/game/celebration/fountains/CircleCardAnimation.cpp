#include "game/celebration/fountains/CircleCardAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/SubtreePicture.h"

namespace tessaly {

namespace {

// How far the node's sharpest picture (its face, of its own or its children's) can grow on
// screen before its artwork is drawn larger than its own pixels; 0 without pictures.
float MostGrowth(const Node& node) {
  float most = 0;
  const auto* image = dynamic_cast<const Image*>(node.GetGraphic());
  const Canvas* canvas = node.GetCanvas();
  if (image && image->sprite.Valid() && image->sprite.source.w > 0 && canvas) {
    const RectF r = node.LocalRect();
    const Vec2 left = canvas->CanvasToScreen(node.LocalToWorld({r.x, r.y}));
    const Vec2 right = canvas->CanvasToScreen(node.LocalToWorld({r.x + r.w, r.y}));
    const float drawn = std::hypot(right.x - left.x, right.y - left.y);
    if (drawn > 0) most = static_cast<float>(image->sprite.source.w) / drawn;
  }
  for (int i = 0; i < node.ChildCount(); ++i) most = std::max(most, MostGrowth(*node.Child(i)));
  return most;
}

}  // namespace

float CircleCardAnimation::ArtworkZoom() const {
  float most = 0;
  for (std::size_t i = 0; i < EffectCards.size(); ++i) {
    if (Alive(i)) most = std::max(most, MostGrowth(*EffectCards[i]));
  }
  return most;
}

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
  // Their blank pictures are made early, a frame each, while the ring is still small.
  After(kPicturesMadeAhead, [this] {
    picture_ = parent1->AddComponent<SubtreePicture>();
    const float artwork = ArtworkZoom();
    for (float scale : kPictureScales) {
      if (scale == 1 || scale <= artwork) scales_.push_back(scale);
    }
    picture_->MakeAhead(static_cast<int>(scales_.size()));
  });
  After(kPictureStart, [this] {
    for (float scale : scales_) picture_->Prepare(roundAngle, scale, 1);
  });
  tweens.Rotate(parent1, roundAngle, kTurnTime).SetEase(Ease::InOutBack).OnComplete([this] {
    if (!endEffect && picture_) picture_->Show();
  });
  tweens.Scale(parent1, kZoomScale, 1).SetDelay(kTurnTime).SetEase(Ease::InBack).OnComplete([this] { EndOfEffect(); });
}

}  // namespace tessaly
