#include "platform/sdl/SdlScaledCopies.h"

#include <algorithm>

namespace tessaly {

std::size_t SdlScaledCopies::KeyHash::operator()(const Key& key) const {
  std::size_t hash = key.id;
  for (int part : {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height}) {
    hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(part));
  }
  return hash;
}

SDL_Texture* SdlScaledCopies::Get(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture,
                                  const SDL_Rect* source, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const Key key{id, source ? *source : SDL_Rect{}, width, height};
  if (auto found = copies_.find(key); found != copies_.end()) {
    found->second.lastFrame = frame_;
    return found->second.texture;
  }
  // The first sighting only marks the size; the second makes the copy.
  if (sightings_.erase(key) == 0) {
    sightings_.emplace(key, frame_);
    return nullptr;
  }
  return Make(renderer, key, picture, source);
}

SDL_Texture* SdlScaledCopies::Make(SDL_Renderer* renderer, const Key& key, SDL_Texture* picture,
                                   const SDL_Rect* source) {
  int screenWidth = 0, screenHeight = 0;
  SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight);
  const double budget = 2.0 * screenWidth * screenHeight;
  const double wanted = static_cast<double>(key.width) * key.height;
  if (!MakeRoom(wanted, budget)) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  // A turned copy is smoothed as the picture would be.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(picture, &mode);
  SDL_SetTextureScaleMode(copy, mode);
  // Scaled with the picture's own scale mode, its pixels (alpha included) taken as they are.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, copy);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_RenderCopy(renderer, picture, source, nullptr);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, target);
  if (made_) made_(picture, copy);
  copies_.emplace(key, Copy{copy, frame_});
  pixels_ += wanted;
  return copy;
}

bool SdlScaledCopies::MakeRoom(double wanted, double budget) {
  if (wanted > budget) return false;
  while (pixels_ + wanted > budget) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      if (it->second.lastFrame == frame_) continue;
      if (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (oldest == copies_.end()) return false;
    SDL_DestroyTexture(oldest->second.texture);
    pixels_ -= static_cast<double>(oldest->first.width) * oldest->first.height;
    copies_.erase(oldest);
  }
  return true;
}

void SdlScaledCopies::NextFrame() {
  ++frame_;
  std::erase_if(sightings_, [this](const auto& sighting) { return sighting.second + 1 < frame_; });
}

void SdlScaledCopies::Drop(TextureId id) {
  std::erase_if(copies_, [this, id](const auto& entry) {
    if (id != 0 && entry.first.id != id) return false;
    SDL_DestroyTexture(entry.second.texture);
    pixels_ -= static_cast<double>(entry.first.width) * entry.first.height;
    return true;
  });
  if (id == 0) pixels_ = 0;
}

}  // namespace tessaly
