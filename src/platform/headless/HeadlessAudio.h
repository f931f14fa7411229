#pragma once
// Sounds for the headless backend: files are checked but not decoded, and every play is
// recorded by name so tests can tell which sounds the game made.

#include <string>
#include <vector>

#include "platform/Audio.h"

namespace tessaly {

class HeadlessAudio : public Audio {
 public:
  SoundId LoadSound(const std::string& path) override;
  void Play(SoundId sound) override;
  const std::vector<std::string>& PlayedLog() const override { return played_; }
  // Nothing sounds here, so a stop is only counted.
  void StopAll() override { ++stops_; }
  int StopCount() const { return stops_; }

 private:
  int stops_ = 0;
  std::vector<std::string> names_;  // SoundId - 1
  std::vector<std::string> played_;
};

}  // namespace tessaly
