/*
 * Keeps one endless alpha tween on the image. The breathing flag guards it, so asking for the
 * present state again neither restarts nor stops the fade.
 */
#include "game/celebration/effects/BreathEffect.h"

#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

Image* BreathEffect::Target() {
  if (!CurImage) CurImage = GetNode().GetComponent<Image>();
  return CurImage;
}

void BreathEffect::Start() {
  if (Image* image = Target()) image->color = {1, 1, 1, MaxValue};
  StartBreathe(true);
}

void BreathEffect::StartBreathe(bool show) {
  if (show == breathing) return;
  breathing = show;
  Image* image = Target();
  if (!image) return;
  // Another tween still running on the image would fight this one over its colour, so they all
  // stop first.
  GetScene().Tweens().KillTweensOf(image);
  fade_.Kill();
  if (show) {
    image->color = {1, 1, 1, MaxValue};
    // With the defaults, Restart jumps from 0 back to 1 every second, while Yoyo takes 2 s for a
    // full breath.
    fade_ = GetScene()
                .Tweens()
                .Fade(image, MinValue, StayTime)
                .SetLoops(-1, IsYoyo ? LoopType::Yoyo : LoopType::Restart);
  } else {
    image->color = {1, 1, 1, 0};
  }
}

}  // namespace tessaly
