#pragma once
// The fonts the renderer draws text with: each file opened once per pixel size and weight, a
// label's fallbacks opened only when one of its texts first needs them.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Renderer.h"

namespace tessaly {

class SdlFonts {
 public:
  SdlFonts() = default;
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Opens the file once to see that it is a font; 0 (logged) when it is not.
  FontId Load(const std::string& path);
  // Font 0 gives the fallbacks of every font given none of its own.
  void SetFallbacks(FontId primary, std::vector<FontFace> fallbacks);
  bool Has(FontId font) const { return font != 0 && font <= loadedFonts_.size(); }
  // White text with straight alpha in an ARGB8888 surface the caller frees; null when
  // nothing can be drawn. The style's font must be one that Has.
  SDL_Surface* Render(const std::string& utf8, const TextStyle& style);

 private:
  // A font file (by its index in fontFiles_) at a pixel size and weight, opened once.
  TTF_Font* Open(size_t file, int pixelSize, bool bold);
  // The font files a style draws with: its own, then its fallbacks.
  std::vector<size_t> Chain(FontId font) const;
  size_t AddFile(const FontFace& face);

  std::vector<FontFace> fontFiles_;                  // loaded fonts and their fallbacks
  std::vector<size_t> loadedFonts_;                  // FontId - 1 -> font file
  std::map<FontId, std::vector<size_t>> fallbacks_;  // 0: for fonts given none
  std::map<std::tuple<size_t, int, bool>, TTF_Font*> fonts_;
  std::set<size_t> unopenable_;  // font files that failed to open, tried no more
};

}  // namespace tessaly
