#pragma once
// A tween of N floats read and written through accessors (internal to TweenManager): the
// start is read when the tween starts, each frame writes start + (end − start) × eased p.

#include <array>
#include <functional>

#include "scene/TweenCore.h"

namespace tessaly {

template <int N>
class ValueTween : public TweenCore {
 public:
  using Values = std::array<float, N>;

  std::function<Values()> get;
  std::function<void(const Values&)> set;
  Values start{};
  Values end{};

  void MakeFrom() override {
    Values now = get();
    start = end;
    if (relative) {
      for (int i = 0; i < N; ++i) start[i] = now[i] + end[i];
    }
    end = now;
    fromApplied_ = true;
    set(start);
  }

 protected:
  void Startup() override {
    if (fromApplied_) return;
    start = get();
    if (relative) {
      for (int i = 0; i < N; ++i) end[i] += start[i];
    }
  }
  void Apply(float p) override {
    float e = EaseValue(ease, p);
    Values v;
    for (int i = 0; i < N; ++i) v[i] = start[i] + (end[i] - start[i]) * e;
    set(v);
  }

 private:
  bool fromApplied_ = false;
};

}  // namespace tessaly
