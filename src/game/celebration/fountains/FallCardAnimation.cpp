/*
 * Scatters 52 cards one after another to random spots and sets up a pulse on each shortly after
 * its glide begins. Pulses are held back until the last glide is due, then released together, and
 * the inherited countdown is set to end the fountain 3 s after that.
 */
#include "game/celebration/fountains/FallCardAnimation.h"

#include "game/celebration/effects/ScaleEffect1.h"
#include "scene/Node.h"

namespace tessaly {

namespace {

ScaleEffect1* PulseOf(Node* card) {
  // Reuses a pulse the card already carries; a second one would step the same scale twice a frame.
  if (auto* pulse = card->GetComponent<ScaleEffect1>()) return pulse;
  auto* pulse = card->AddComponent<ScaleEffect1>();
  pulse->Initialize(0.8f, 0.7f, 0.2f, false);
  return pulse;
}

}  // namespace

void FallCardAnimation::StartOfEffect() {
  BaseCardAnimation::StartOfEffect();
  // With fewer cards nothing is laid out and the countdown stays off.
  if (EffectCards.size() < 52) return;
  const Vec2 size = stage_.referenceSize;
  parent1 = CreateAreaObject();
  for (std::size_t i = 0; i < 52; ++i) {
    Node* card = EffectCards[i];
    card->SetParent(parent1, true);
    // Each card goes beneath the earlier ones, so the first to move is drawn on top.
    card->SetAsFirstSibling();
    movedelay = static_cast<float>(i + 1) * movetime;
    // Targets stay 50 units inside the edges: a width of 1000 gives x from -450 to 450.
    Vec3 target{Random(50 - size.x / 2, size.x / 2 - 50), Random(50 - size.y / 2, size.y / 2 - 50), 0};
    MoveTo(card, target, movetime, movedelay);
    After(movedelay + 0.05f, [this, i] {
      if (!Alive(i)) return;
      ScaleEffect1* pulse = PulseOf(EffectCards[i]);
      // Drawn first because it caps the minimum, which therefore cannot exceed it.
      const float maxScale = Random(0.8f, 1.2f);
      // A card that lands after the pulses were allowed pulses at once.
      pulse->Initialize(maxScale, Random(0.6f, maxScale), Random(0.5f, 0.8f), pulsesAllowed_);
      pulse->SetEnabled(true);
    });
  }
  // After the loop movedelay holds the last card's start, 52 times movetime.
  After(movedelay, [this] {
    pulsesAllowed_ = true;
    for (std::size_t i = 0; i < EffectCards.size(); ++i) {
      if (Alive(i)) PulseOf(EffectCards[i])->IsEnable = true;
    }
  });
  AnimationTime = movedelay + 3;
  StartDelayEffect = true;
}

}  // namespace tessaly
