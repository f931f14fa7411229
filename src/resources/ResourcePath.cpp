/*
 * Checks a resource name part by part and joins it with its extension under the root folder only
 * if it passes. The check looks at the text alone, so the file need not exist.
 */
#include "resources/ResourcePath.h"

#include <string>

#include "platform/Log.h"

namespace tessaly {

bool ResourcePath::IsSafe(std::string_view name) {
  if (name.empty()) return false;
  // Backslashes and drive colons would be separators or roots on some systems.
  if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, the size, and the
  // empty part there refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResourcePath::Resolve(const std::filesystem::path& root,
                                                           std::string_view name,
                                                           std::string_view extension) {
  if (!IsSafe(name)) {
    Log("refusing resource path outside the resource folder: \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  return root / (std::string(name) + std::string(extension));
}

}  // namespace tessaly
