/*
 * Forwards each setting and command to the shared TweenCore and does nothing on an empty handle.
 * Settings that shape the timeline (delay, loops, relative, from) are ignored once the core has
 * started, while ease, clock, links and callbacks can still change. The setters return the handle
 * itself, so calls chain.
 */
#include "scene/Tween.h"

#include <algorithm>

namespace tessaly {

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->started) core_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_ && !core_->started) {
    // Any negative count becomes -1, endless; 0 is stored as it is, and LoopCount plays it as one
    // loop.
    core_->loops = count < 0 ? -1 : count;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (core_ && !core_->started) core_->MakeFrom();
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (core_) core_->target = target;
  return *this;
}

Tween& Tween::SetLink(const Node* node) {
  if (core_ && node) core_->links.push_back(node);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (core_) core_->onStepComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->nested) return;  // a sequence's tweens belong to the sequence
  if (complete) {
    // Finish returns at once on a dead tween, so completing twice runs OnComplete only once.
    core_->Finish();
  } else {
    core_->Kill();
  }
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

}  // namespace tessaly
