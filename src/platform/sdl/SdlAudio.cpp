#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace tessaly {
namespace {
// Cards land in quick bursts during deals and celebrations; give each its own channel.
constexpr int kChannels = 32;
}  // namespace

SdlAudio::SdlAudio() : opening_(std::async(std::launch::async, OpenMixer)) {}

SdlAudio::Opening SdlAudio::OpenMixer() {
  Opening result;
  result.subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  result.open = result.subsystemUp && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!result.open) {
    result.logLines.push_back(std::string("no sound device (") + SDL_GetError() + "), using the silent driver");
    if (result.subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    result.subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    result.open = result.subsystemUp && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!result.open) {
    result.logLines.push_back(std::string("no sound output, sounds are silent: ") + Mix_GetError());
    return result;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return result;
}

bool SdlAudio::Opened() {
  if (opening_.valid()) {
    Opening result = opening_.get();
    subsystemUp_ = result.subsystemUp;
    open_ = result.open;
    for (const std::string& line : result.logLines) Log(line);
  }
  return open_;
}

SdlAudio::~SdlAudio() {
  if (Opened()) Mix_HaltChannel(-1);
  for (Sound& sound : sounds_) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  }
  if (open_) {
    Mix_CloseAudio();
    Mix_Quit();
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
    sound.chunk = Mix_LoadWAV(path.c_str());
    if (!sound.chunk) {
      Log("cannot load sound " + path + ": " + Mix_GetError());
      return 0;
    }
  }
  sounds_.push_back(std::move(sound));
  return static_cast<SoundId>(sounds_.size());
}

void SdlAudio::StopAll() {
  if (Opened()) Mix_HaltChannel(-1);
}

void SdlAudio::Play(SoundId id) {
  if (id == 0 || id > sounds_.size()) return;
  const Sound& sound = sounds_[id - 1];
  played_.push_back(sound.name);
  if (!sound.chunk) return;
  if (Mix_PlayChannel(-1, sound.chunk, 0) < 0) {
    // Every channel busy: cut the oldest rather than drop the newest.
    int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_PlayChannel(oldest, sound.chunk, 0);
  }
}

}  // namespace tessaly
