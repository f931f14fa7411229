#pragma once
// A timeline of tweens and callbacks played as one tween: Append (after what is there),
// Join (alongside the last one added), Insert (at a time), intervals and callbacks. A tween
// put into a sequence is played by it and must not have started. Sequences default to the
// linear ease and take loops, time mode and callbacks like any tween. Completing a sequence
// early runs the callbacks and completions it skips, in timeline order, so its end state is
// the same as when it plays out.

#include <functional>

#include "scene/Tween.h"

namespace tessaly {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);
  // Length of the timeline so far.
  float TimelineDuration() const;
};

}  // namespace tessaly
