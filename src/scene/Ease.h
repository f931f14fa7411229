#pragma once
// The standard easing curves by their usual names. EaseValue maps linear progress 0..1 to
// eased progress (0 → 0, 1 → 1; back and elastic curves overshoot in between).

namespace tessaly {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

float EaseValue(Ease ease, float t);

}  // namespace tessaly
