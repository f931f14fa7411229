#pragma once
// Pictures without a single translucent pixel carry a mark in their SDL texture, so drawing
// one at full strength can copy its pixels instead of blending them.

#include <SDL.h>

#include "platform/Geometry.h"

namespace tessaly {

// Whether every ARGB8888 pixel of the rows is fully opaque.
bool AllOpaque(const void* pixels, int pitch, int width, int height);
void MarkOpaque(SDL_Texture* texture);
bool IsOpaque(SDL_Texture* texture);
// Copies a marked picture drawn at full strength; blends anything else.
void SetBlendFor(SDL_Texture* texture, Color tint);

}  // namespace tessaly
