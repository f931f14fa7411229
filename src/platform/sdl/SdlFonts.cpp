#include "platform/sdl/SdlFonts.h"

#include "platform/Log.h"
#include "platform/sdl/SdlTextLayout.h"

#include <algorithm>

namespace tessaly {
namespace {
constexpr int kMaxFontPixels = 1024;
}  // namespace

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

size_t SdlFonts::AddFile(const FontFace& face) {
  for (size_t i = 0; i < fontFiles_.size(); ++i) {
    if (fontFiles_[i].path == face.path && fontFiles_[i].faceIndex == face.faceIndex) return i;
  }
  fontFiles_.push_back(face);
  return fontFiles_.size() - 1;
}

FontId SdlFonts::Load(const std::string& path) {
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
  if (!probe) {
    Log("cannot open font " + path + ": " + TTF_GetError());
    return 0;
  }
  const size_t file = AddFile({path, 0});
  loadedFonts_.push_back(file);
  fonts_.emplace(std::make_tuple(file, 16, false), probe);
  return static_cast<FontId>(loadedFonts_.size());
}

// Fallbacks open when a text first needs one of them: most texts never do, and opening the
// large faces (CJK) costs milliseconds each at start. One that cannot open is logged once.
void SdlFonts::SetFallbacks(FontId primary, std::vector<FontFace> fallbacks) {
  std::vector<size_t>& files = fallbacks_[primary];
  files.clear();
  for (const FontFace& face : fallbacks) files.push_back(AddFile(face));
}

std::vector<size_t> SdlFonts::Chain(FontId font) const {
  std::vector<size_t> chain{loadedFonts_[font - 1]};
  auto own = fallbacks_.find(font);
  if (own == fallbacks_.end()) own = fallbacks_.find(0);
  if (own != fallbacks_.end()) {
    for (size_t file : own->second) {
      if (file != chain.front()) chain.push_back(file);
    }
  }
  return chain;
}

TTF_Font* SdlFonts::Open(size_t file, int pixelSize, bool bold) {
  const int size = std::clamp(pixelSize, 1, kMaxFontPixels);
  auto key = std::make_tuple(file, size, bold);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  if (unopenable_.contains(file)) return nullptr;
  const FontFace& face = fontFiles_[file];
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.faceIndex);
  if (!font) {
    Log("cannot open font " + face.path + " at " + std::to_string(size) +
        " pixels: " + TTF_GetError());
    unopenable_.insert(file);  // a file that does not open at one size opens at none
  } else if (bold) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  fonts_.emplace(key, font);  // a failure too, so it is not tried on every label
  return font;
}

SDL_Surface* SdlFonts::Render(const std::string& utf8, const TextStyle& style) {
  const std::vector<size_t> chain = Chain(style.font);
  SdlTextLayout layout(
      [&](size_t index) { return Open(chain[index], style.pixelSize, style.bold); },
      chain.size());
  return layout.Render(utf8, style.wrapWidth, style.align);
}

}  // namespace tessaly
