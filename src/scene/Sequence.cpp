/*
 * Builds a timeline by turning each chained call into a start time and handing it to the
 * SequenceCore behind the handle. A handle without a core ignores the building calls, and so does
 * a sequence that has started.
 */
#include "scene/Sequence.h"

#include "scene/SequenceCore.h"

namespace tessaly {

namespace {
// The cast is unchecked, so the core must have been created as a SequenceCore.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
  return static_cast<SequenceCore*>(core.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (core_ && AsSequence(core_)->Accepts(tween.Core())) {
    AsSequence(core_)->Add(core_->duration, tween.Core());
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (core_ && AsSequence(core_)->Accepts(tween.Core())) {
    // LastStart moves with Append and Insert but not with intervals or callbacks, so after
    // Append(a).AppendInterval(1) a Join still starts beside a.
    AsSequence(core_)->Add(AsSequence(core_)->LastStart(), tween.Core());
  }
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (core_ && AsSequence(core_)->Accepts(tween.Core())) {
    AsSequence(core_)->Add(atTime < 0 ? 0 : atTime, tween.Core());
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_ && !core_->started) AsSequence(core_)->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (core_ && !core_->started) AsSequence(core_)->AddCallback(core_->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (core_ && !core_->started) {
    AsSequence(core_)->AddCallback(atTime < 0 ? 0 : atTime, std::move(callback));
  }
  return *this;
}

float Sequence::TimelineDuration() const { return core_ ? core_->duration : 0; }

}  // namespace tessaly
