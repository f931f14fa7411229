/*
 * Keeps one screen-sized target texture between frames. Begin makes or reuses it and sends drawing
 * there, End sends drawing back to the screen, and Show copies it over the whole screen. When
 * Begin returns false the caller draws directly.
 */
#include "platform/sdl/SdlScreenLayer.h"

#include <string>

#include "platform/Log.h"

namespace tessaly {

void SdlScreenLayer::Rebind(SDL_Renderer* renderer) {
  // Must run while the old renderer still exists, since destroying a renderer frees its textures
  // too.
  Drop();
  renderer_ = renderer;
  refused_ = false;
}

void SdlScreenLayer::Drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

bool SdlScreenLayer::Begin(bool fresh) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  int layerWidth = 0, layerHeight = 0;
  if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &layerWidth, &layerHeight);
  if (!texture_ || layerWidth != width || layerHeight != height) {
    // A refusal lasts until Rebind, so creation fails and is logged once per renderer.
    if (!fresh || refused_) return false;  // what it kept was drawn for another screen
    Drop();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    if (!texture_) {
      Log("cannot keep a picture of the screen, drawing every call: " +
          std::string(SDL_GetError()));
      refused_ = true;
      return false;
    }
  }
  return SDL_SetRenderTarget(renderer_, texture_) == 0;
}

void SdlScreenLayer::End() { SDL_SetRenderTarget(renderer_, nullptr); }

void SdlScreenLayer::Show() {
  if (!texture_) return;
  // The layer is opaque (its frame began by clearing it): a plain copy.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace tessaly
