/*
 * Keeps child tweens and callbacks as items on one timeline and plays them from a single eased
 * progress value. Adding an item stretches duration to cover it. Apply turns progress into
 * timeline time, moves the children to their local times and, going forward, fires the callbacks
 * passed since lastTime_.
 */
#include "scene/SequenceCore.h"

#include <algorithm>

#include "platform/Log.h"

namespace tessaly {

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& child) const {
  if (started || !alive) {
    Log("Sequence: cannot add to a sequence that has started or ended");
    return false;
  }
  if (!child || child.get() == this || !child->alive || child->started || child->nested) {
    Log("Sequence: only a tween that has not started and is in no other sequence can be added");
    return false;
  }
  return true;
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> child) {
  lastStart_ = at;
  if (child->Infinite()) {
    Log("Sequence: an endless tween plays once inside a sequence");
    child->loops = 1;
  }
  double start = at + child->delay;
  // The delay now lives in the start time, so it is cleared before Span is read: at 2 with delay
  // 0.5 and span 1, the child ends at 3.5.
  child->delay = 0;
  child->nested = true;
  duration = static_cast<float>(std::max<double>(duration, start + child->Span()));
  links.insert(links.end(), child->links.begin(), child->links.end());
  items_.push_back({start, std::move(child), {}});
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  duration = static_cast<float>(std::max<double>(duration, at));
  items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::AddInterval(double seconds) {
  if (seconds > 0) duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Apply(float p) {
  double t = static_cast<double>(EaseValue(ease, p)) * duration;
  bool forward = t >= lastTime_;
  for (size_t i = 0; i < items_.size() && alive; ++i) {
    Item& item = items_[i];
    if (item.callback) {
      if (forward && item.at > lastTime_ && item.at <= t + 1e-9) {
        std::function<void()> callback = item.callback;
        callback();
      }
    } else {
      item.tween->GotoNested(t - item.at, forward);
    }
  }
  lastTime_ = (!forward && t <= 0) ? -1 : t;
}

void SequenceCore::OnLoopStart(bool forward) {
  // Lets callbacks fire again in the next forward loop, including one at time 0, which has to lie
  // above lastTime_.
  if (forward) lastTime_ = -1;
}

}  // namespace tessaly
