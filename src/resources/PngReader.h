#pragma once
// Reads a PNG file into memory and decodes it into straight ARGB8888 pixels anywhere in a
// caller's buffer, so a sprite group can decode on several threads straight into its atlas
// page. Open and Decode never log (they may run on worker threads); they return the reason.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tessaly {

class PngReader {
 public:
  // Pictures larger than this on a side are refused rather than allocated.
  static constexpr int kMaxSide = 16384;

  // Reads the file and its size from the header. False, with the reason, for a missing file,
  // a file that is not a PNG or an impossible size.
  bool Open(const std::filesystem::path& file, std::string& error);
  // The same for a picture held in memory (a package entry); name is for the error text.
  bool OpenBytes(std::vector<unsigned char> bytes, const std::string& name, std::string& error);
  SizeI Size() const { return size_; }
  // Decodes into rows of stridePixels starting at pixels (Size() must fit). False, with the
  // reason, for damaged data; the pixels written so far are then undefined.
  bool Decode(std::uint32_t* pixels, int stridePixels, std::string& error) const;
  // Open and Decode in one: the file's pixels, row after row, and their size; none, with the
  // reason, when the file cannot be read.
  static std::vector<std::uint32_t> DecodeFile(const std::filesystem::path& file, SizeI& size, std::string& error);

 private:
  std::vector<unsigned char> bytes_;
  SizeI size_;
};

}  // namespace tessaly
