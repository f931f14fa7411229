#pragma once
// One-shot sounds through SDL_mixer on any free channel. Without a sound device it plays into
// SDL's dummy driver, so the game runs the same with or without speakers.

#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace tessaly {

class SdlAudio : public Audio {
 public:
  // Opens the sound device, falling back to the dummy driver; logs when even that fails, and
  // then only checks files and records names.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  SoundId LoadSound(const std::string& path) override;
  void Play(SoundId sound) override;
  void StopAll() override;
  const std::vector<std::string>& PlayedLog() const override { return played_; }

  // True when a mixer (real or dummy) is open.
  bool IsOpen() const { return open_; }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::string name;
  };
  bool OpenMixer();

  bool subsystemUp_ = false;
  bool open_ = false;
  std::vector<Sound> sounds_;  // SoundId - 1
  std::vector<std::string> played_;
};

}  // namespace tessaly
