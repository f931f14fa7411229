/*
 * Moves the alpha one step per update in the direction held by status and takes the rest of the
 * colour from originColor. That colour is recorded once, by whichever of Start, Initialize or the
 * first undelayed Update finds an image.
 */
#include "game/celebration/effects/ColorAlphaEffect.h"

#include "scene/Image.h"
#include "scene/Node.h"

namespace tessaly {

Image* ColorAlphaEffect::Target() {
  if (!TargetImage) TargetImage = GetNode().GetComponent<Image>();
  return TargetImage;
}

void ColorAlphaEffect::RecordColor() {
  if (initialize) return;
  if (Image* image = Target()) {
    originColor = image->color;
    initialize = true;
  }
}

void ColorAlphaEffect::Initialize(float maxScale, float minScale, float speedScale, bool enable) {
  RecordColor();
  MaxScale = maxScale;
  MinScale = minScale;
  ScaleSpeed = speedScale;
  SetEnabled(enable);
}

void ColorAlphaEffect::Update(float dt) {
  Image* image = Target();
  if (!image) return;
  if (delaytime > 0) {
    delaytime -= dt;
    return;
  }
  RecordColor();
  // The alpha walks from where it is, so the pulse is visible at any speed.
  const float alpha = image->color.a;
  // Red, green and blue come from the record, so a tint set later by other code is overwritten
  // here.
  Rgba next = originColor;
  if (status == 1 && alpha < MaxScale) {
    next.a = alpha + ScaleSpeed * dt;
  } else if (status == -1 && alpha > MinScale) {
    next.a = alpha - ScaleSpeed * dt;
  } else {
    // The turning frame holds the alpha. Falling by 0.02 from 0.91, it reaches 0.89, past a
    // MinScale of 0.9, and turns on the next update.
    status = -status;
    next.a = alpha;
  }
  image->color = next;
}

}  // namespace tessaly
