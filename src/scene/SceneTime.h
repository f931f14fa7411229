#pragma once
// Game time and real time of a scene. Game time advances by the frame delta times the time
// scale (0 pauses game-time tweens and waits); real time by the plain frame delta. The frame
// loop advances both once per frame.

#include <algorithm>
#include <cstdint>

namespace tessaly {

class SceneTime {
 public:
  // Longest game-time step of one frame, so a stall does not make animations jump.
  static constexpr double kMaxGameDelta = 1.0 / 3.0;

  float timeScale = 1;

  // Starts a frame that lasted `realDelta` seconds.
  void Advance(double realDelta) {
    if (!(realDelta > 0)) realDelta = 0;
    unscaledDelta_ = static_cast<float>(realDelta);
    double scale = timeScale > 0 ? timeScale : 0;
    double game = std::min(realDelta, kMaxGameDelta) * scale;
    delta_ = static_cast<float>(game);
    time_ += game;
    realTime_ += realDelta;
    ++frame_;
  }

  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  // Number of frames started so far (the first frame is 1).
  std::uint64_t FrameCount() const { return frame_; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace tessaly
