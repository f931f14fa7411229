#pragma once
// Turns a resource name such as "Textures/GameScreen/background_3_v" into a file under the
// resource folder. Names come from settings, themes and servers, so anything that could
// reach outside the folder is refused.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly {

class ResourcePath {
 public:
  // The file for name + extension under root, or nullopt (and a log line) for an empty,
  // absolute or escaping name.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                      std::string_view name,
                                                      std::string_view extension);
  // True when the name is relative, uses '/' between non-empty parts and has no "." or "..".
  static bool IsSafe(std::string_view name);
};

}  // namespace tessaly
