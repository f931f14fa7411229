/*
 * Counts its holders in one static int, so that SDL, SDL_ttf and SDL_image start with the first
 * and quit with the last, while each holder starts and stops its own subsystems.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tessaly {
namespace {
int& Holders() {
  static int holders = 0;
  return holders;
}
}  // namespace

SdlLibraries::SdlLibraries(std::uint32_t sdlFlags) : sdlFlags_(sdlFlags) {
  if (Holders()++ == 0) {
    if (SDL_Init(0) != 0) error_ = std::string("SDL: ") + SDL_GetError();
    if (TTF_Init() != 0) error_ = std::string("SDL_ttf: ") + TTF_GetError();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) error_ = std::string("SDL_image: ") + IMG_GetError();
  }
  if (sdlFlags_ != 0) {
    if (SDL_InitSubSystem(sdlFlags_) == 0) {
      subsystemsUp_ = true;
    } else if (error_.empty()) {
      error_ = SDL_GetError();
    }
  }
}

SdlLibraries::~SdlLibraries() {
  // Only subsystems that did start are given back, because SDL counts each start and stop.
  if (subsystemsUp_) SDL_QuitSubSystem(sdlFlags_);
  if (--Holders() == 0) {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
}

}  // namespace tessaly
