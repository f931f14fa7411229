/*
 * Turns a request path into a file in two stages: the text is checked segment by segment, then the
 * file system resolves it and the result is compared with the root. A separate lookup picks the
 * content type from the path text alone, without opening the file.
 */
#include "content/ContentPath.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace tessaly::content {
namespace fs = std::filesystem;

namespace {

// Compares whole path components, so /data/tree2 is not inside /data/tree. The length test rejects
// the root itself and keeps std::equal from running past the end of `file`.
bool IsInside(const fs::path& root, const fs::path& file) {
  auto rootEnd = std::distance(root.begin(), root.end());
  auto fileLength = std::distance(file.begin(), file.end());
  return fileLength > rootEnd && std::equal(root.begin(), root.end(), file.begin());
}

bool IsSafeSegment(std::string_view segment) {
  return !segment.empty() && segment != "." && segment != "..";
}

}  // namespace

ContentLookup FindContentFile(const fs::path& root, std::string_view path) {
  if (path.empty() || path.front() != '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return {400, {}};
  }
  fs::path relative;
  std::string_view rest = path.substr(1);
  // "/a//b" gives 400 for its empty segment, while "/a/" gives 404 as a folder.
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    if (!IsSafeSegment(segment)) return {400, {}};
    relative /= std::string(segment);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (slash != std::string_view::npos && rest.empty()) return {404, {}};  // a folder
  }
  if (relative.empty()) return {404, {}};
  std::error_code error;
  // Resolves links and fails if nothing is there, so the check below sees the real location.
  const fs::path file = fs::canonical(root / relative, error);
  if (error || !IsInside(root, file) || !fs::is_regular_file(file, error)) return {404, {}};
  return {200, file};
}

std::string ContentTypeFor(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> byExtension{{
      {".html", "text/html; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".xml", "application/xml"},
      {".json", "application/json"},
      {".png", "image/png"},
      {".zip", "application/zip"},
      {".env", "text/plain; charset=utf-8"},
      {".css", "text/css"},
  }};
  // Extensions are tried before folders: "/WinData2/x.json" is JSON, not plain text.
  for (const auto& [extension, type] : byExtension) {
    if (path.ends_with(extension)) return std::string(type);
  }
  // The game's own files have no extension.
  if (path.starts_with("/WinData2/")) return "text/plain; charset=utf-8";
  if (path == "/Android/config") return "application/xml";
  if (path == "/Android/themethumbnail" || path.starts_with("/Android/Theme/")) {
    return "application/zip";
  }
  return "application/octet-stream";
}

}  // namespace tessaly::content
