/*
 * Loads SDL_mixer at run time and fills a table of its functions, so callers reach the mixer
 * through pointers. Get runs Load once and keeps its outcome; Load opens the library and looks up
 * each function by name through Find.
 */
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace tessaly {
namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Stays loaded for the process: the mixer's threads and chunks may outlive any one user.
const MixerLibrary* Load(std::string& error) {
  // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load instead of a
  // later call.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    error = reason ? reason : std::string("cannot load ") + kLibrary;
    return nullptr;
  }
  static MixerLibrary mixer;
  // The chain stops at the first name not found, and the partly filled table is then not handed
  // out.
  const bool found = Find(library, "Mix_OpenAudio", mixer.OpenAudio) && Find(library, "Mix_Init", mixer.Init) &&
                     Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                     Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                     Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                     Find(library, "Mix_GroupOldest", mixer.GroupOldest) &&
                     Find(library, "Mix_CloseAudio", mixer.CloseAudio) && Find(library, "Mix_Quit", mixer.Quit);
  if (!found) {
    error = std::string(kLibrary) + " lacks a function the game needs";
    return nullptr;
  }
  return &mixer;
}
}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  static std::once_flag once;
  static const MixerLibrary* mixer = nullptr;
  static std::string loadError;
  // A failure is remembered too: later calls do not try again but return null with the same
  // reason. After a success, error is set to empty.
  std::call_once(once, [] { mixer = Load(loadError); });
  error = loadError;
  return mixer;
}

}  // namespace tessaly
