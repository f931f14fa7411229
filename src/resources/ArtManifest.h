#pragma once
// How many texture pixels make one canvas unit for each generated picture, read from the
// art_manifest.txt the art generator writes beside the pictures. Sprites are drawn at 3 px
// per unit and full-screen pictures at 1.5, so sizes on the canvas come out as designed.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tessaly {

class ArtManifest {
 public:
  // Pictures missing from the manifest: the density the sprite art is drawn at.
  static constexpr float kDefaultPixelsPerUnit = 3.0f;

  // Reads a manifest; a missing file or a bad line is logged and skipped.
  static ArtManifest Read(const std::filesystem::path& file);
  // Parses manifest text: "name pixel_w pixel_h design_w design_h" per line, '#' comments.
  static ArtManifest Parse(std::string_view text, std::string_view origin);

  // Pixels per canvas unit of a picture by resource name (no extension).
  float PixelsPerUnit(std::string_view name) const;
  bool Empty() const { return pixelsPerUnit_.empty(); }

 private:
  std::map<std::string, float, std::less<>> pixelsPerUnit_;
};

}  // namespace tessaly
