/*
 * Stores the window's placement as key=value text and reads it back. Load gathers the lines into a
 * map and passes each value it needs through Number, which checks text and range; a usable size is
 * required, while position and flags may be absent. Save writes the same keys to a neighbouring
 * ".new" file, then renames it over the real one.
 */
#include "platform/WindowPlacement.h"

#include "platform/Log.h"

#include <charconv>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

namespace tessaly {
namespace fs = std::filesystem;

namespace {
// Generous bounds: larger than any desktop, small enough that a damaged number is caught.
constexpr int kMaxCoordinate = 1 << 16;
constexpr int kMaxSide = 1 << 15;

// A missing key, text that is not wholly a number and a value outside low..high all come back as
// nullopt. "800" passes, but "800px" stops parsing at the "p", short of the end, and is refused.
std::optional<int> Number(const std::map<std::string, std::string>& values, const char* key,
                          int low, int high) {
  auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const std::string& text = found->second;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}
}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const fs::path& file) {
  std::error_code missing;
  if (!fs::exists(file, missing)) return std::nullopt;
  std::ifstream in(file);
  if (!in) {
    Log("cannot read the window placement " + file.string() + "; the window opens at its default");
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto equals = line.find('=');
    // Splits at the first '='; when a key is repeated, the last line wins.
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  WindowPlacement placement;
  const auto width = Number(values, "width", 1, kMaxSide);
  const auto height = Number(values, "height", 1, kMaxSide);
  if (!width || !height) {
    Log("window placement " + file.string() + " has no usable size; the window opens at its default");
    return std::nullopt;
  }
  placement.size = {*width, *height};
  const auto x = Number(values, "x", -kMaxCoordinate, kMaxCoordinate);
  const auto y = Number(values, "y", -kMaxCoordinate, kMaxCoordinate);
  if (x && y) {
    placement.x = *x;
    placement.y = *y;
    placement.positioned = true;
  }
  // A missing or damaged flag counts as off: "maximised=2" falls outside 0..1, so value_or gives
  // 0.
  placement.maximised = Number(values, "maximised", 0, 1).value_or(0) == 1;
  placement.fullScreen = Number(values, "fullscreen", 0, 1).value_or(0) == 1;
  return placement;
}

bool WindowPlacement::Save(const fs::path& file) const {
  if (size.width <= 0 || size.height <= 0) return false;
  fs::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "# The game window as it was last left.\n";
    if (positioned) out << "x=" << x << "\ny=" << y << "\n";
    out << "width=" << size.width << "\nheight=" << size.height << "\n"
        << "maximised=" << (maximised ? 1 : 0) << "\nfullscreen=" << (fullScreen ? 1 : 0) << "\n";
    // Flushing first brings a full disk or a failed open to light in the check below, before the
    // rename can replace the good file. The enclosing block closes the stream ahead of that
    // rename.
    out.flush();
    if (!out) {
      Log("cannot write the window placement " + temporary.string());
      return false;
    }
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  if (error) {
    Log("cannot keep the window placement " + file.string() + ": " + error.message());
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace tessaly
