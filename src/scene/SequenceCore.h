#pragma once
// Timeline of a Sequence (internal): child tweens and callbacks at their start times.

#include <functional>
#include <memory>
#include <vector>

#include "scene/TweenCore.h"

namespace tessaly {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Whether `child` may be put into this sequence (logs why not).
  bool Accepts(const std::shared_ptr<TweenCore>& child) const;
  void Add(double at, std::shared_ptr<TweenCore> child);
  void AddCallback(double at, std::function<void()> callback);
  void AddInterval(double seconds);
  double LastStart() const { return lastStart_; }

 protected:
  void Apply(float p) override;
  void OnLoopStart(bool forward) override;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };
  std::vector<Item> items_;
  double lastStart_ = 0;
  double lastTime_ = -1;  // timeline time last shown; -1 before the start
};

}  // namespace tessaly
