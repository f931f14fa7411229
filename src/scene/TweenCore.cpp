/*
 * Turns elapsed time into progress values for the subclass's Apply and runs the callbacks. A free
 * tween moves through Advance, which uses up the delay and then calls Render; a nested one is
 * ignored there and placed by GotoNested instead. Callbacks may kill the tween, so alive is
 * checked again before work continues.
 */
#include "scene/TweenCore.h"

#include <cmath>

namespace tessaly {

namespace {
// Float frame steps rarely add up exactly; a tween this close to its end has ended.
constexpr double kEndTolerance = 1e-5;

void Call(const std::function<void()>& callback) {
  if (!callback) return;
  std::function<void()> copy = callback;  // the callback may replace itself
  copy();
}
}  // namespace

void TweenCore::Begin() {
  started = true;
  Startup();
}

// Yoyo mirrors odd loops: a quarter into loop 1 gives 0.75 and its end gives 0, so a tween of two
// loops finishes at its start value.
float TweenCore::ProgressIn(int loop, double fraction) const {
  float f = static_cast<float>(fraction);
  return loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - f : f;
}

float TweenCore::FinalProgress() const {
  return Infinite() ? 1.0f : ProgressIn(LoopCount() - 1, 1.0);
}

void TweenCore::Advance(float dt) {
  if (!alive || paused || nested) return;
  if (!started) {
    if (!delayArmed_) {
      delayArmed_ = true;
      delayLeft_ = delay;
    }
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;  // what is left of this frame after the delay
    Begin();
    if (!alive) return;
  }
  position += dt;
  Render();
}

void TweenCore::Render() {
  if (duration <= 0 || (!Infinite() && position >= Span() - kEndTolerance)) {
    Finish();
    return;
  }
  int loop = static_cast<int>(std::floor(position / duration));
  // A long frame can cross several loops: with duration 1, 4 loops and position 2.25, the ends of
  // loops 0 and 1 are each applied and reported before loop 2 is shown at 0.25.
  while (completedLoops < loop) {
    Apply(ProgressIn(completedLoops, 1.0));
    ++completedLoops;
    Call(onStepComplete);
    if (!alive) return;
    OnLoopStart(ProgressIn(completedLoops, 0.0) == 0.0f);
  }
  Apply(ProgressIn(loop, position / duration - loop));
  if (!alive) return;
  Call(onUpdate);
}

void TweenCore::Finish() {
  if (!alive) return;
  if (!started) Begin();
  Apply(FinalProgress());
  if (!alive) return;  // a callback on the way killed it
  // Cleared before the callbacks, so one that calls Complete again returns at once.
  alive = false;
  completed = true;
  position = Span();
  Call(onStepComplete);
  Call(onComplete);
}

void TweenCore::GotoNested(double local, bool forward) {
  if (local < 0) {
    if (started) Apply(ProgressIn(0, 0.0));
    nestedEnded_ = false;
    return;
  }
  if (!started) Begin();
  double span = Span();
  if (duration <= 0 || local >= span - kEndTolerance) {
    position = span;
    Apply(FinalProgress());
    // Runs onComplete once per forward pass; moving back before the end rearms it.
    if (!nestedEnded_ && forward) {
      nestedEnded_ = true;
      Call(onComplete);
    }
    return;
  }
  nestedEnded_ = false;
  position = local;
  int loop = static_cast<int>(std::floor(local / duration));
  Apply(ProgressIn(loop, local / duration - loop));
  Call(onUpdate);
}

}  // namespace tessaly
