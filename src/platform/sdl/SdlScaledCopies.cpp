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
  // A picture drawn again at this size, in this frame or the one before, is made a copy; the
  // first sighting only marks the size (a zoom's sizes come once each, however many pictures
  // share them). A copy made on a second draw in the same frame costs one scaling and saves
  // one on every further draw: the rows of a list drawn from one plate.
  auto seen = sightings_.find(key);
  if (seen == sightings_.end()) {
    sightings_.emplace(key, frame_);
    return nullptr;
  }
  sightings_.erase(seen);
  return Make(renderer, key, picture, source);
}

SDL_Texture* SdlScaledCopies::Make(SDL_Renderer* renderer, const Key& key, SDL_Texture* picture,
                                   const SDL_Rect* source) {
  const double wanted = static_cast<double>(key.width) * key.height;
  if (!MakeRoom(wanted, Budget(renderer))) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  // Scaled with the picture's own scale mode, its pixels (alpha included) taken as they are;
  // turned by SDL, the copy is smoothed as the picture would be.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(picture, &mode);
  SDL_SetTextureScaleMode(copy, mode);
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
  if (restoreState_) restoreState_();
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
    pixels_ -= PixelsOf(oldest->first, oldest->second);
    copies_.erase(oldest);
  }
  return true;
}

const std::vector<std::uint32_t>* SdlScaledCopies::Pixels(SDL_Renderer* renderer, TextureId id,
                                                          const SDL_Rect* source, int width, int height) {
  auto found = copies_.find(Key{id, source ? *source : SDL_Rect{}, width, height});
  if (found == copies_.end()) return nullptr;
  Copy& copy = found->second;
  if (!copy.pixels.empty()) return &copy.pixels;
  const double wanted = static_cast<double>(width) * height;
  if (pixels_ + wanted > Budget(renderer)) return nullptr;
  copy.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, copy.texture);
  const bool read =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy.pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer, target);
  if (restoreState_) restoreState_();
  if (!read) {
    std::vector<std::uint32_t>().swap(copy.pixels);
    return nullptr;
  }
  pixels_ += wanted;
  return &copy.pixels;
}

double SdlScaledCopies::Budget(SDL_Renderer* renderer) const {
  int screenWidth = 0, screenHeight = 0;
  SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight);
  return 2.0 * screenWidth * screenHeight;
}

double SdlScaledCopies::PixelsOf(const Key& key, const Copy& copy) {
  return static_cast<double>(key.width) * key.height + static_cast<double>(copy.pixels.size());
}

void SdlScaledCopies::NextFrame() {
  ++frame_;
  std::erase_if(sightings_, [this](const auto& sighting) { return sighting.second + 1 < frame_; });
}

void SdlScaledCopies::Drop(TextureId id) {
  std::erase_if(copies_, [this, id](const auto& entry) {
    if (id != 0 && entry.first.id != id) return false;
    SDL_DestroyTexture(entry.second.texture);
    pixels_ -= PixelsOf(entry.first, entry.second);
    return true;
  });
  if (id == 0) pixels_ = 0;
}

}  // namespace tessaly
