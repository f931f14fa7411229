#pragma once
// Turned pictures for the software renderer, drawn from pixels already at their drawn size:
// each screen pixel of the turned picture's box takes the smoothed colour of the picture at
// its place, only across the rows' covered spans, into one kept scratch texture that is then
// blended onto the screen unturned. SDL's own turned copy scales the picture into a new
// surface, turns the whole box with a per-channel filter into another and frees both, several
// times slower; a ring of turned cards cost a whole frame that way.

#include <SDL.h>

#include <cstdint>

#include "platform/Geometry.h"

namespace tessaly {

struct PixelsView {
  const std::uint32_t* argb = nullptr;  // width * height straight ARGB8888, row by row
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next; 0: width
};

// The box, in screen pixels, that a picture over dest turned by angleDegrees clockwise about
// pivot (relative to dest's top-left) covers.
RectI TurnedBox(const RectF& dest, float angleDegrees, Vec2 pivot);

// Fills box (its pixels row by row, rows `stride` pixels apart) with the turned picture; what
// the picture does not cover is transparent.
void TurnPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                std::uint32_t* out, int stride);

class SdlTurnedBlit {
 public:
  SdlTurnedBlit() = default;
  ~SdlTurnedBlit() { Drop(); }
  SdlTurnedBlit(const SdlTurnedBlit&) = delete;
  SdlTurnedBlit& operator=(const SdlTurnedBlit&) = delete;

  // Draws the picture turned, tinted and blended, within clip (the screen or the renderer's
  // clip); false when nothing could be drawn this way.
  bool Draw(SDL_Renderer* renderer, PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot,
            Color tint, const SDL_Rect& clip);
  // Frees the scratch texture (before its renderer goes).
  void Drop();

 private:
  SDL_Texture* scratch_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tessaly
