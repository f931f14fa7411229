#pragma once
// Where the window was, how big, and whether it filled the screen, kept in a small text file
// beside the preferences so the next start opens the window as the player left it.

#include <filesystem>
#include <optional>

#include "platform/Geometry.h"

namespace tessaly {

struct WindowPlacement {
  static constexpr const char* FileName = "window.txt";

  // Top-left corner in desktop coordinates; only meaningful when `positioned`.
  int x = 0;
  int y = 0;
  bool positioned = false;
  // The size in window units when the window is neither maximised nor full screen.
  SizeI size;
  bool maximised = false;
  bool fullScreen = false;

  // The placement stored in `file`; nullopt when there is none, or (with a log line) when the
  // file cannot be read or holds no usable size.
  static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
  // Writes the placement through a temporary file, so a crash never leaves half a file.
  // False, with a log line, when it cannot.
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace tessaly
