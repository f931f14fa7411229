/*
 * Draws turned pictures in one of two ways. Untinted ones on a reachable surface are blended
 * straight into its memory; the others are turned into a scratch texture that SDL then copies with
 * tint and blending. A straight picture may be held back until the next Draw or Flush, so that the
 * next one's opaque parts can be left out of it. Each path settles the held picture first, which
 * keeps the drawing order.
 */
#include "platform/sdl/SdlTurnedBlit.h"

#include <algorithm>
#include <cstdint>

namespace tessaly {

namespace {

bool Untinted(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

// Surfaces whose pixels our blend writes as SDL would.
bool Reachable(const SDL_Surface* screen) {
  // Rows are stepped in whole 32-bit pixels (pitch / 4), so a pitch that is not a multiple of 4
  // can't be used.
  return screen && screen->pixels && screen->pitch % 4 == 0 &&
         (screen->format->format == SDL_PIXELFORMAT_ARGB8888 || screen->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

bool SdlTurnedBlit::Draw(SDL_Renderer* renderer, SDL_Surface* screen, const TurnedPicture& picture, bool mayWait) {
  const PixelsView& pixels = picture.pixels;
  // Picture places are stepped in signed 16.16 fixed point: 16384 would be 2^30, so smaller sizes
  // leave headroom below 2^31.
  if (!pixels.argb || pixels.width <= 0 || pixels.height <= 0 || pixels.width >= 16384 || pixels.height >= 16384) {
    Flush();
    return false;
  }
  const RectI clip{picture.clip.x, picture.clip.y, picture.clip.w, picture.clip.h};
  const RectI box = Intersection(TurnedBox(picture.dest, picture.angleDegrees, picture.pivot), clip);
  const bool straight = Untinted(picture.tint) && Reachable(screen);
  if (!straight) {
    Flush();
    return box.w == 0 || box.h == 0 || DrawThroughScratch(renderer, picture, box);
  }
  if (waiting_) {
    // Both within the same clip on the same screen: where this one is opaque the waiting one
    // would be drawn over.
    const SDL_Rect& before = waiting_->picture.clip;
    const bool sameClip = waiting_->screen == screen && before.x == picture.clip.x && before.y == picture.clip.y &&
                          before.w == picture.clip.w && before.h == picture.clip.h;
    // The cover ignores clips. Under a different clip this picture might not reach pixels its
    // cover claims, and leaving them out of the waiting one would make a hole.
    BlendOnto(*waiting_, sameClip ? Cover::Of(pixels, picture.dest, picture.angleDegrees, picture.pivot,
                                              picture.opaque)
                                  : Cover{});
    waiting_.reset();
  }
  // The blend writes to memory without bounds checks, so the box must also lie within the surface.
  const Waiting draw{picture, renderer, screen, Intersection(box, {0, 0, screen->w, screen->h})};
  if (draw.box.w == 0 || draw.box.h == 0) return true;  // wholly outside: nothing to draw
  if (mayWait) {
    waiting_ = draw;
  } else {
    BlendOnto(draw, Cover{});
  }
  return true;
}

void SdlTurnedBlit::Flush() {
  if (!waiting_) return;
  BlendOnto(*waiting_, Cover{});
  waiting_.reset();
}

void SdlTurnedBlit::BlendOnto(const Waiting& draw, const Cover& hidden) {
  SDL_Surface* screen = draw.screen;
  SDL_RenderFlush(draw.renderer);  // what the renderer still holds lies under the picture
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  const RectI& box = draw.box;
  // Pitch is in bytes, x in pixels: with pitch 3200, box (10, 2) starts at byte 2 * 3200 + 10 * 4
  // = 6440.
  auto* origin = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(screen->pixels) +
                                                  static_cast<std::ptrdiff_t>(box.y) * screen->pitch) + box.x;
  const TurnedPicture& picture = draw.picture;
  BlendTurnedPixels(picture.pixels, picture.dest, picture.angleDegrees, picture.pivot, box, origin, screen->pitch / 4,
                    hidden);
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

bool SdlTurnedBlit::DrawThroughScratch(SDL_Renderer* renderer, const TurnedPicture& picture, const RectI& box) {
  if (box.w > width_ || box.h > height_) {
    // Grown to hold the widest and the tallest box seen, so boxes turned both ways share it.
    const int width = std::max({box.w, width_, 256}), height = std::max({box.h, height_, 256});
    // Drop zeroes width_ and height_, so the new size is worked out before it: a 600x256 texture
    // and a 300x500 box give 600x500.
    Drop();
    scratch_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!scratch_) return false;
    width_ = width;
    height_ = height;
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect part{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &part, &pixels, &pitch) != 0) return false;
  // A locked texture's old contents are undefined; this writes the whole box, transparent where
  // the picture does not reach.
  TurnPixels(picture.pixels, picture.dest, picture.angleDegrees, picture.pivot, box,
             static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(scratch_);
  // The texture is shared, so the last picture's tint must be replaced each time.
  SDL_SetTextureColorMod(scratch_, picture.tint.r, picture.tint.g, picture.tint.b);
  SDL_SetTextureAlphaMod(scratch_, picture.tint.a);
  const SDL_Rect to{box.x, box.y, box.w, box.h};
  return SDL_RenderCopy(renderer, scratch_, &part, &to) == 0;
}

void SdlTurnedBlit::Drop() {
  waiting_.reset();
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace tessaly
