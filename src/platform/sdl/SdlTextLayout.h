#pragma once
// Lays out and draws a text in any of the game's scripts with SDL_ttf: each character takes
// the first font of a chain that has it (the label's font, then the fallbacks), each run is
// shaped by HarfBuzz with its script and direction, and lines are put in visual order by
// the Unicode bidirectional algorithm (GNU FriBidi), so numbers inside Arabic read right.
// Wrapped lines break at spaces, and between CJK characters where their rules allow.

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string_view>

#include "platform/Renderer.h"

namespace tessaly {

class SdlTextLayout {
 public:
  // Font number n of the chain (0 is the label's own font) at the size being drawn, opened
  // on first use; null when it cannot be opened.
  using FontChain = std::function<TTF_Font*(size_t index)>;

  SdlTextLayout(FontChain chain, size_t chainLength)
      : chain_(std::move(chain)), chainLength_(chainLength) {}

  // White text with straight alpha in an ARGB8888 surface the caller frees; null for an
  // empty text or when nothing can be drawn. wrapWidth 0 keeps each paragraph on one line.
  SDL_Surface* Render(std::string_view utf8, int wrapWidth, TextAlign align);

  // True when the first strong character of the text is written right to left.
  static bool IsRightToLeft(std::string_view utf8);

 private:
  FontChain chain_;
  size_t chainLength_;
};

}  // namespace tessaly
