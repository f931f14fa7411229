#pragma once
// Tells the renderer which fonts draw the characters the game's two fonts lack, from the
// font list the build ships ("Fonts/fonts.txt"): Arabic, Hebrew, Thai, CJK and symbol
// faces, each in a title and a text weight. The CJK collection is opened at the face of
// the language in force, so Japanese, Korean and both Chinese scripts get their own forms.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Renderer.h"

namespace tessaly {

class ResourceLoader;

class FontFallbacks {
 public:
  struct Lists {
    std::vector<FontFace> title;
    std::vector<FontFace> text;
  };

  // The fallback rows of fontsTxt in order, with paths under the resource folder; a broken
  // row is logged and skipped.
  static Lists Read(const std::filesystem::path& resourceFolder, std::string_view language);
  // Reads the list and hands it to the renderer for the two fonts (text also for any other).
  static void Apply(ResourceLoader& loader, Renderer& renderer, std::string_view language);
  // The face of the CJK collection that writes this language (simplified Chinese otherwise).
  static int CjkFace(std::string_view language);
};

}  // namespace tessaly
