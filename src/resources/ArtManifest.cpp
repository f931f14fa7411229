/*
 * Turns manifest lines into a lookup from picture name to pixels per canvas unit. Read loads the
 * file and hands its text to Parse, which logs and skips lines it cannot use. A missing file gives
 * an empty manifest, which still answers lookups with the default density.
 */
#include "resources/ArtManifest.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace tessaly {

ArtManifest ArtManifest::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log("no art manifest at " + file.string() + "; pictures count " +
        std::to_string(kDefaultPixelsPerUnit) + " pixels per unit");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

ArtManifest ArtManifest::Parse(std::string_view text, std::string_view origin) {
  ArtManifest manifest;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    float pixelW = 0, pixelH = 0, designW = 0, designH = 0;
    // Both heights must be present as numbers but do not affect the density; a positive design
    // width keeps the division below defined.
    if (!(fields >> name >> pixelW >> pixelH >> designW >> designH) || pixelW <= 0 || designW <= 0) {
      Log("skipping bad art manifest line " + std::to_string(number) + " of " + std::string(origin));
      continue;
    }
    // A picture 300 pixels wide designed at 100 units gives 3. A repeated name takes the later
    // line's value.
    manifest.pixelsPerUnit_[name] = pixelW / designW;
  }
  return manifest;
}

float ArtManifest::PixelsPerUnit(std::string_view name) const {
  auto found = pixelsPerUnit_.find(name);
  return found != pixelsPerUnit_.end() ? found->second : kDefaultPixelsPerUnit;
}

}  // namespace tessaly
