/*
 * Gives each test a folder and a platform of its own, so files and textures of one test do not
 * reach the next. A test first puts its files in place through the Write helpers, by names
 * relative to the folder, and then builds a ResourceLoader on platform_. Pattern can be computed
 * again from the same size and seed, which lets a test compare drawn pixels with what it wrote.
 */
#pragma once
// A headless platform over a temporary resource folder, with helpers that write small
// pictures and sounds into it.

#include <png.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformFactory.h"
#include "support/TempFolder.h"

namespace tessaly {

// Straight ARGB, as the renderer takes it.
inline std::uint32_t Argb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// A picture whose every pixel differs from its neighbours, so a wrong offset shows.
inline std::vector<std::uint32_t> Pattern(int width, int height, int seed) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap each channel at 256. A step right adds 7 to red and a step down adds 11 to
      // green, so neighbours differ even across a wrap.
      pixels[static_cast<size_t>(y) * width + x] =
          Argb(255, static_cast<std::uint8_t>(seed * 40 + x * 7), static_cast<std::uint8_t>(y * 11 + seed),
               static_cast<std::uint8_t>((x + y) * 5 + seed * 3));
    }
  }
  return pixels;
}

class ResourceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    options.resourceDir = folder_.Path();
    options.dataDir = folder_ / "data";
    options.windowSize = {400, 400};
    std::string error;
    platform_ = CreateHeadlessPlatform(options, error);
    ASSERT_TRUE(platform_) << error;
  }

  std::filesystem::path Resource(const std::string& name) const { return folder_ / name; }

  void WritePng(const std::string& name, int width, int height, const std::vector<std::uint32_t>& argb) const {
    auto file = Resource(name);
    std::filesystem::create_directories(file.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;  // ARGB words on little-endian
    // The first 0 asks for no conversion to 8 bits, and the second, the row stride, tells libpng
    // that rows follow each other without gaps.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, argb.data(), 0, nullptr)) << image.message;
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    auto file = Resource(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // A short silent 16-bit mono WAV.
  void WriteWav(const std::string& name) const {
    // Lowest byte first, as WAV stores numbers: le(44100, 4) gives 44 AC 00 00.
    auto le = [](std::uint32_t v, int bytes) {
      std::string s;
      for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
      return s;
    };
    const std::uint32_t samples = 441, dataBytes = samples * 2;
    // 441 samples of 2 bytes make 882 data bytes. The RIFF size counts what follows it, 36 + 882 =
    // 918, and 88200 is the bytes per second, 44100 x 2.
    std::string wav = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) +
                      le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) + std::string(dataBytes, '\0');
    WriteFile(name, wav);
  }

  TempFolder folder_;
  // Declared after folder_ and so destroyed before it, while the folder is still there.
  std::unique_ptr<HeadlessPlatform> platform_;
};

}  // namespace tessaly
