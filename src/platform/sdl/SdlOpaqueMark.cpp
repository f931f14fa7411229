#include "platform/sdl/SdlOpaqueMark.h"

#include <cstdint>

namespace tessaly {
namespace {
// The mark of a texture without a single translucent pixel (its user data).
char kOpaqueMark;
}  // namespace

bool AllOpaque(const void* pixels, int pitch, int width, int height) {
  const auto* row = static_cast<const std::uint8_t*>(pixels);
  for (int y = 0; y < height; ++y, row += pitch) {
    const auto* argb = reinterpret_cast<const std::uint32_t*>(row);
    for (int x = 0; x < width; ++x) {
      if ((argb[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

void MarkOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &kOpaqueMark); }

bool IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &kOpaqueMark; }

void SetBlendFor(SDL_Texture* texture, Color tint) {
  // An opaque picture drawn at full strength is copied: no blending to pay for.
  SDL_SetTextureBlendMode(texture, IsOpaque(texture) && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace tessaly
