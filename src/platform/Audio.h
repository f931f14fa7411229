#pragma once
// One-shot sound effects. Without a sound device the backend plays into a dummy driver,
// so the game behaves the same with or without speakers.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

using SoundId = std::uint32_t;  // 0 means "no sound"

class Audio {
 public:
  virtual ~Audio() = default;
  // Loads a WAV or OGG file; logs and returns 0 when it cannot be read.
  virtual SoundId LoadSound(const std::string& path) = 0;
  virtual void Play(SoundId sound) = 0;
  // Cuts off every sound that is still playing.
  virtual void StopAll() = 0;
  // Names of the sounds played so far, oldest first (the headless driver reports them).
  virtual const std::vector<std::string>& PlayedLog() const = 0;
};

}  // namespace tessaly
