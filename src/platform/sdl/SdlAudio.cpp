/*
 * Plays short sounds through a mixer that a background thread opens. The constructor starts
 * OpenMixer, and Opened collects its result on the first call that needs the mixer. LoadSound then
 * stores a chunk and a name under a one-based id, which Play uses to log the name and start the
 * chunk.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <filesystem>

namespace tessaly {
namespace {
// Cards land in quick bursts during deals and celebrations; give each its own channel.
constexpr int kChannels = 32;
}  // namespace

SdlAudio::SdlAudio() : opening_(std::async(std::launch::async, OpenMixer)) {}

// Touches no members: everything it did, log lines included, travels back in the returned value,
// so the two threads share no state of this object.
SdlAudio::Opening SdlAudio::OpenMixer() {
  Opening result;
  std::string error;
  const MixerLibrary* mix = MixerLibrary::Get(error);
  if (!mix) {
    result.logLines.push_back("no sound mixer (" + error + "), sounds are silent");
    return result;
  }
  result.mixer = mix;
  result.subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  result.open = result.subsystemUp && mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!result.open) {
    result.logLines.push_back(std::string("no sound device (") + SDL_GetError() + "), using the silent driver");
    // The audio subsystem has to come down first, because SDL picks its driver when the subsystem
    // starts.
    if (result.subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    result.subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    result.open = result.subsystemUp && mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!result.open) {
    result.logLines.push_back(std::string("no sound output, sounds are silent: ") + Mix_GetError());
    return result;
  }
  mix->Init(MIX_INIT_OGG);
  mix->AllocateChannels(kChannels);
  return result;
}

bool SdlAudio::Opened() {
  // get() leaves the future invalid, so this block runs once and later calls just return open_.
  if (opening_.valid()) {
    Opening result = opening_.get();
    mix_ = result.mixer;
    subsystemUp_ = result.subsystemUp;
    open_ = result.open;
    for (const std::string& line : result.logLines) Log(line);
  }
  return open_;
}

SdlAudio::~SdlAudio() {
  // Opened() also waits for the opening thread, so its mixer and subsystem are known and can be
  // released. Playback stops before the chunks are freed, and the chunks go before the mixer
  // closes.
  if (Opened()) mix_->HaltChannel(-1);
  for (Sound& sound : sounds_) {
    if (sound.chunk) mix_->FreeChunk(sound.chunk);
  }
  if (open_) {
    mix_->CloseAudio();
    mix_->Quit();
  }
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudio::LoadSound(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log("cannot load sound " + path + ": no such file");
    return 0;
  }
  Sound sound{nullptr, std::filesystem::path(path).stem().string()};
  if (Opened()) {
    // The final 1 tells the mixer to close the file stream itself.
    sound.chunk = mix_->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!sound.chunk) {
      Log("cannot load sound " + path + ": " + Mix_GetError());
      return 0;
    }
  }
  // With no mixer the sound is still kept, with a null chunk, so it gets an id and Play can log
  // it.
  sounds_.push_back(std::move(sound));
  return static_cast<SoundId>(sounds_.size());
}

void SdlAudio::StopAll() {
  if (Opened()) mix_->HaltChannel(-1);
}

void SdlAudio::Play(SoundId id) {
  if (id == 0 || id > sounds_.size()) return;
  const Sound& sound = sounds_[id - 1];
  played_.push_back(sound.name);
  if (!sound.chunk) return;
  // Arguments: any free channel, no extra loops, no time limit. A negative result means it could
  // not start.
  if (mix_->PlayChannelTimed(-1, sound.chunk, 0, -1) < 0) {
    // Every channel busy: cut the oldest rather than drop the newest.
    int oldest = mix_->GroupOldest(-1);
    if (oldest >= 0) mix_->PlayChannelTimed(oldest, sound.chunk, 0, -1);
  }
}

}  // namespace tessaly
