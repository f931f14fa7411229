#pragma once
// Timeline of one tween (internal to the tween classes): delay, duration, loops, time mode,
// callbacks and the jump to the end. Subclasses say what a progress value means.

#include <functional>
#include <vector>

#include "scene/Ease.h"

namespace tessaly {

class Node;

enum class LoopType { Restart, Yoyo };

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings (only meaningful before the tween starts).
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  const void* target = nullptr;
  std::vector<const Node*> links;  // nodes whose destruction kills the tween
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;

  // State.
  bool alive = true;
  bool started = false;
  bool paused = false;
  bool completed = false;
  bool nested = false;  // owned by a sequence
  double position = 0;  // seconds since the end of the delay
  int completedLoops = 0;

  bool Infinite() const { return loops < 0; }
  int LoopCount() const { return loops == 0 ? 1 : loops; }
  // Length after the delay (one loop for endless tweens).
  double Span() const { return static_cast<double>(duration) * (Infinite() ? 1 : LoopCount()); }

  // Advances by dt seconds of the tween's own clock.
  void Advance(float dt);
  // Jumps to the end value, marks it complete and runs onComplete once.
  void Finish();
  // Stops where it is, no callback.
  void Kill() { alive = false; }
  // The "from" form: the present value becomes the end, the given value is applied now.
  virtual void MakeFrom() {}
  // Sequence children: show the state `local` seconds into the child.
  void GotoNested(double local, bool forward);

 protected:
  virtual void Startup() {}
  // Shows linear progress p (0..1 within one loop, direction already applied).
  virtual void Apply(float p) = 0;
  virtual void OnLoopStart(bool forward) { (void)forward; }

 private:
  float delayLeft_ = 0;
  bool delayArmed_ = false;  // delayLeft_ taken from delay on the first advance
  bool nestedEnded_ = false;

  void Begin();
  void Render();
  float ProgressIn(int loop, double fraction) const;
  float FinalProgress() const;
};

}  // namespace tessaly
