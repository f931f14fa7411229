/*
 * Turns the outline's points into world positions and shares them as one ring, on which card i
 * starts at point i.
 */
#include "game/celebration/fountains/HeartCardAnimation.h"

#include "game/celebration/fountains/ImageMoveElement.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

void HeartCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  parent = CreateAreaObject();
  heart = stage_.animationLayer->CreateChild("BezierLine");
  SetRecttransform(heart);
  AddOwnedObject(heart);

  auto points = std::make_shared<std::vector<Vec3>>();
  for (Vec3 p : outline_.FountainPoints()) {
    Vec2 world = heart->LocalToWorld({p.x, p.y});
    points->push_back({world.x, world.y, 0});
  }
  TweenManager& tweens = GetScene().Tweens();
  for (std::size_t i = 0; i < EffectCards.size() && i < points->size(); ++i) {
    Node* card = EffectCards[i];
    card->SetParent(parent, true);
    // The 1.1 s wait outlasts the 1 s move below, which the element's first step would otherwise
    // cut off.
    card->AddComponent<ImageMoveElement>()->Initialize(static_cast<int>(i), points, 1.1f);
    tweens.Move(card, (*points)[i], 1);
  }
  // 6.4 s in all: the gathering, then about one circuit of 52 steps.
  After(52 * 0.1f + 1 + 0.2f, [this] { EndOfEffect(); });
}

}  // namespace tessaly
