#pragma once
// What a Routine can wait for: game seconds (stop while the time scale is 0), real seconds,
// the next frame, the end of this frame (after drawing), or a condition. Every wait but an
// already-true WaitUntil lasts at least until the next frame's routine step.

#include <coroutine>
#include <functional>
#include <utility>

#include "scene/Routine.h"

namespace tessaly {

// Resumes on the first frame whose game time is at least `seconds` after the wait began.
struct WaitSeconds {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// As WaitSeconds on real (unscaled) time.
struct WaitRealSeconds {
  explicit WaitRealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn (layout done, canvases sized); awaited during the
// end of a frame it waits for the end of the next one.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else checks it once every frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace tessaly
