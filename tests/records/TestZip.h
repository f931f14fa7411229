#pragma once
// Builds small zip archives for the package and file tests.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace tessaly::test {

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// The bytes of a zip archive holding `entries` (name, contents).
inline std::vector<std::uint8_t> MakeZip(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  const TempFolder folder;
  const auto path = folder / "package.zip";
  int error = 0;
  zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, contents] : entries) {
    zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
  return ReadFileBytes(path);
}

}  // namespace tessaly::test
