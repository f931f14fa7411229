#pragma once
// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one, never neither: the bytes go to a temporary file in the same folder, reach the disk,
// and are then renamed over the old file.

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

class SafeFileWriter {
 public:
  // Writes `bytes` as the new contents of `target`; false (with the reason in `error`) on failure,
  // in which case the old file is untouched.
  static bool Write(const std::filesystem::path& target, std::string_view bytes,
                    std::string* error = nullptr);
};

}  // namespace tessaly
