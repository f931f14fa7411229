#pragma once
// SDL_mixer, loaded while the program runs rather than with it: the library brings some
// thirty codec libraries along (MIDI, MOD, MP3, FLAC ...), and loading those when the program
// starts would hold its first frame back by about ten milliseconds. The sound device's
// opening thread loads it; nothing else of the game touches it.

#include <SDL_mixer.h>

#include <string>

namespace tessaly {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_GroupOldest) GroupOldest = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;

  // The library, loaded once for the process; null, with the reason, when it is missing.
  // Safe to call from any thread.
  static const MixerLibrary* Get(std::string& error);
};

}  // namespace tessaly
