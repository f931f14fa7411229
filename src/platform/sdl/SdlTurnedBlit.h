#pragma once
// Turned pictures for the software renderer, drawn by our own turned pixels (TurnedPixels.h):
// blended straight onto the screen's pixels when the renderer draws on a surface we can
// reach, else into one kept scratch texture that is then blended onto the target unturned.
// SDL's own turned copy scales the picture into a new surface, turns the whole box with a
// per-channel filter into another and frees both, several times slower; a ring of turned
// cards cost a whole frame that way.
//
// Straight onto the screen, a picture may wait for the next one: where the next is opaque it
// would only be drawn over, so it is left out there (a ring of overlapping cards shows a
// sliver of each).

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/Geometry.h"
#include "platform/sdl/TurnedPixels.h"

namespace tessaly {

// A picture to draw turned by angleDegrees clockwise about pivot (relative to dest's
// top-left), tinted, within clip (the screen or the renderer's clip).
struct TurnedPicture {
  PixelsView pixels;
  RectF dest;
  float angleDegrees = 0;
  Vec2 pivot{};
  Color tint{};
  SDL_Rect clip{};
  // Parts of pixels every pixel of which is opaque (none of no width).
  std::array<RectI, 2> opaque{};
};

class SdlTurnedBlit {
 public:
  SdlTurnedBlit() = default;
  ~SdlTurnedBlit() { Drop(); }
  SdlTurnedBlit(const SdlTurnedBlit&) = delete;
  SdlTurnedBlit& operator=(const SdlTurnedBlit&) = delete;

  // Draws the picture; false when nothing could be drawn this way. screen: the pixels the
  // renderer draws on (null: unknown, or drawing into a picture). With mayWait an untinted
  // picture drawn onto the screen may be drawn only when the next picture comes or at Flush:
  // its pixels must stay alive until then, and nothing else may be drawn in between.
  bool Draw(SDL_Renderer* renderer, SDL_Surface* screen, const TurnedPicture& picture, bool mayWait = false);
  // Draws the picture that waits, if any.
  void Flush();
  // Frees the scratch texture (before its renderer goes) and forgets a waiting picture.
  void Drop();

 private:
  struct Waiting {
    TurnedPicture picture;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* screen = nullptr;
    RectI box;
  };

  // Blends straight onto the screen, leaving out what hidden covers.
  static void BlendOnto(const Waiting& draw, const Cover& hidden);
  bool DrawThroughScratch(SDL_Renderer* renderer, const TurnedPicture& picture, const RectI& box);

  std::optional<Waiting> waiting_;
  SDL_Texture* scratch_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tessaly
