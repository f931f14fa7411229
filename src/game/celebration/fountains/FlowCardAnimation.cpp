/*
 * Drops the first 13 effect cards half a second apart and hides the rest. Each falling card is
 * driven twice at once: a tween lowers its y while its PokerFallElement shifts its x. Step polls
 * those elements and shortens the countdown once no card remains on screen.
 */
#include "game/celebration/fountains/FlowCardAnimation.h"

#include "game/celebration/fountains/PokerFallElement.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

float FlowCardAnimation::SlideDirection(bool portrait, bool leftHand) {
  return (portrait && leftHand) || (!portrait && !leftHand) ? -1.0f : 1.0f;
}

void FlowCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  parent2 = CreateAreaObject();
  parent1 = CreateAreaObject();
  const float height = stage_.canvasSize.y;
  const float direction = SlideDirection(stage_.portrait, stage_.leftHand);
  TweenManager& tweens = GetScene().Tweens();
  for (std::size_t i = 0; i < EffectCards.size(); ++i) {
    Node* card = EffectCards[i];
    if (i >= 13) {
      card->SetActive(false);
      continue;
    }
    card->SetWorldPosition(stage_.collectionPlace);
    card->SetParent(parent1, true);
    card->SetAsFirstSibling();
    const float delay = static_cast<float>(i) * 0.5f;
    auto* element = card->AddComponent<PokerFallElement>();
    element->Init(delay, parent2,
                  direction * Random(PokerFallElement::minSpeed, PokerFallElement::maxSpeed),
                  stage_.canvasSize.x / 2, stage_.stillCopy);
    EffectList.push_back(element);
    tweens.MoveLocalY(card, -height / 2 + 120 + stage_.cardSize.x / 2, 4)
        .SetDelay(delay)
        .SetEase(Ease::OutBounce);
  }
  // A ceiling that Step cuts short: on a 720-unit canvas the slowest card (50 units/s) needs at
  // most 820 / 50 = 16.4 s after a wait of up to 6 s.
  AnimationTime = 100;
  StartDelayEffect = true;
}

void FlowCardAnimation::Step(float dt) {
  if (StartDelayEffect) {
    checkgameover += dt;
    if (checkgameover > 0.9f) {
      checkgameover = 0;
      bool allOut = true;
      for (std::size_t i = 0; i < EffectList.size(); ++i) {
        // EffectList was filled from the first 13 cards in order, so i names the same card in both
        // lists. Alive is tested first because the element belongs to its card.
        if (Alive(i) && !EffectList[i]->OutScreen) allOut = false;
      }
      if (allOut) AnimationTime = 0.5f;
    }
  }
  CountDown(dt);
}

}  // namespace tessaly
