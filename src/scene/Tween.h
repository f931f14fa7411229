#pragma once
// Handle on a running tween, with the fluent settings: SetEase, SetDelay, SetLoops,
// SetUpdate(unscaled), SetRelative, From, OnComplete... Tweens without SetEase use the
// quadratic ease-out. A handle stays valid after the tween has died (IsActive false) and does
// not keep it running; an empty handle ignores every call.

#include <functional>
#include <memory>

#include "scene/Ease.h"
#include "scene/TweenCore.h"

namespace tessaly {

class Component;
class Node;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // Seconds before the tween starts; the start value is read when the delay is over.
  Tween& SetDelay(float seconds);
  // count -1 repeats for ever; Yoyo plays every second loop backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on real time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaled);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end value to the present value; the given value is applied at once.
  Tween& From();
  // The object KillTweensOf finds the tween by (set by the creating call for node, graphic
  // and group tweens).
  Tween& SetTarget(const void* target);
  // The tween dies (without completing) when this node is destroyed.
  Tween& SetLink(const Node* node);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  // After each loop.
  Tween& OnStepComplete(std::function<void()> callback);

  // complete = true jumps to the end value and runs OnComplete; false stops where it is.
  void Kill(bool complete = false);
  // Jumps to the end value and runs OnComplete once, then the tween is gone. An endless tween
  // jumps to its end value (the end of a forward loop) the same way.
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const { return core_ && core_->alive; }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->completed; }
  float Duration() const { return core_ ? core_->duration : 0; }
  // Seconds played since the delay ended.
  float Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0; }
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace tessaly
