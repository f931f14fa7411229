#pragma once
// One-shot sounds through SDL_mixer (loaded with the sound device, MixerLibrary) on any free
// channel. Without a sound device it plays into SDL's dummy driver, so the game runs the same
// with or without speakers.

#include <future>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace tessaly {

struct MixerLibrary;

class SdlAudio : public Audio {
 public:
  // Starts opening the sound device on a thread of its own (a device can take a tenth of a
  // second to answer, and the first frame needs no sound), falling back to the dummy driver.
  // The first call that needs the mixer waits for it; when even the dummy driver fails, that
  // is logged and the audio only checks files and records names.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  SoundId LoadSound(const std::string& path) override;
  void Play(SoundId sound) override;
  void StopAll() override;
  const std::vector<std::string>& PlayedLog() const override { return played_; }

  // True when a mixer (real or dummy) is open.
  bool IsOpen() { return Opened(); }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::string name;
  };
  // On the opening thread: what it did, logged once the game thread takes the result.
  struct Opening {
    const MixerLibrary* mixer = nullptr;
    bool subsystemUp = false;
    bool open = false;
    std::vector<std::string> logLines;
  };
  static Opening OpenMixer();
  // Waits for the opening thread the first time; whether the mixer is open.
  bool Opened();

  std::future<Opening> opening_;
  const MixerLibrary* mix_ = nullptr;
  bool subsystemUp_ = false;
  bool open_ = false;
  std::vector<Sound> sounds_;  // SoundId - 1
  std::vector<std::string> played_;
};

}  // namespace tessaly
