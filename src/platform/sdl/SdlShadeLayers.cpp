/*
 * Draws translucent fills by copying from a kept opaque texture of the colour. Fill gets the
 * texture from Layer, which finds or makes it by colour and size, then clips the rectangle and
 * copies it with the colour's alpha. The textures belong to this object, so Drop must run before
 * their renderer goes.
 */
#include "platform/sdl/SdlShadeLayers.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

bool SdlShadeLayers::Fill(SDL_Renderer* renderer, const RectF& rect, Color color, SizeI output) {
  SDL_Texture* layer = Layer(renderer, color, output);
  if (!layer) return false;
  // The fill's pixels, taken from the same place of the layer (no scaling).
  SDL_Rect to{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
              static_cast<int>(std::lround(rect.x + rect.w)), static_cast<int>(std::lround(rect.y + rect.h))};
  // Until the subtraction, w and h hold the right and bottom edges: x -10 and width 50 give edges
  // -10 and 40, clipped to x 0 and width 40.
  to.x = std::max(to.x, 0);
  to.y = std::max(to.y, 0);
  to.w = std::min(to.w, output.width) - to.x;
  to.h = std::min(to.h, output.height) - to.y;
  // Nothing visible counts as drawn, so the caller does not fill it again.
  if (to.w <= 0 || to.h <= 0) return true;
  SDL_SetTextureAlphaMod(layer, color.a);
  SDL_RenderCopy(renderer, layer, &to, &to);
  return true;
}

SDL_Texture* SdlShadeLayers::Layer(SDL_Renderer* renderer, Color color, SizeI size) {
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  for (Entry& entry : layers_) {
    if (entry.rgb == rgb && entry.size.width == size.width && entry.size.height == size.height) return entry.texture;
  }
  if (size.width <= 0 || size.height <= 0) return nullptr;
  if (layers_.size() >= 2) {
    SDL_DestroyTexture(layers_.front().texture);
    layers_.erase(layers_.begin());
  }
  // The format has no alpha, so one layer serves a colour at any strength.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), rgb);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), size.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  layers_.push_back({rgb, size, texture});
  return texture;
}

void SdlShadeLayers::Drop() {
  for (Entry& entry : layers_) SDL_DestroyTexture(entry.texture);
  layers_.clear();
}

}  // namespace tessaly
