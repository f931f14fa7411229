#pragma once
// Large translucent fills (a panel's dim over the whole screen) for the software renderer: a
// screen-sized texture of the fill's colour is kept and copied with the fill's alpha, which SDL
// blends several times faster than it fills a translucent rectangle. The last two colours used
// are kept.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace tessaly {

class SdlShadeLayers {
 public:
  SdlShadeLayers() = default;
  ~SdlShadeLayers() { Drop(); }
  SdlShadeLayers(const SdlShadeLayers&) = delete;
  SdlShadeLayers& operator=(const SdlShadeLayers&) = delete;

  // Draws the translucent fill over a screen of size output; false when no layer could be made
  // (the caller fills the rectangle itself).
  bool Fill(SDL_Renderer* renderer, const RectF& rect, Color color, SizeI output);
  // Frees the layers (before their renderer goes, or when the screen changes).
  void Drop();

 private:
  SDL_Texture* Layer(SDL_Renderer* renderer, Color color, SizeI size);

  struct Entry {
    std::uint32_t rgb = 0;
    SizeI size;
    SDL_Texture* texture = nullptr;
  };
  std::vector<Entry> layers_;
};

}  // namespace tessaly
