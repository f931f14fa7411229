/*
 * Checks a PNG's signature and header, then has libpng decode it into 32-bit pixels in a buffer
 * the caller owns. A reader keeps the file's bytes and size after a successful open, and Decode
 * works from those without going back to the disk. libpng reports trouble by callback and a long
 * jump, which DecodeRows turns into false and a message in ReadState.
 */
#include "resources/PngReader.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tessaly {
namespace {

static_assert(std::endian::native == std::endian::little, "BGRA bytes are ARGB8888 words only on little-endian hosts");

struct ReadState {
  const unsigned char* data;
  size_t size;
  size_t offset;
  char message[256];
};

// offset stays at or below size, so the subtraction cannot wrap as offset + count could. png_error
// does not return, so nothing is copied past the end.
void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (count > state->size - state->offset) png_error(png, "file ends early");
  std::memcpy(out, state->data + state->offset, count);
  state->offset += count;
}

// libpng requires that an error handler does not return. The text is copied into the caller's
// state first, because the jump abandons the stack it may live on.
void OnError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Only plain data lives in this frame: libpng leaves it with longjmp on errors.
bool DecodeRows(ReadState& state, png_bytep* rows, int width, int height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (!png) {
    std::snprintf(state.message, sizeof state.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Later libpng errors land back here, so this must come before the first read. Without info,
  // setjmp is not reached and the message is still empty, which yields "out of memory" below.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!state.message[0]) std::snprintf(state.message, sizeof state.message, "out of memory");
    return false;
  }
  png_set_read_fn(png, &state, ReadBytes);
  png_read_info(png, info);
  // The rows were laid out from the size OpenBytes parsed; a larger one here would write outside
  // them.
  if (static_cast<int>(png_get_image_width(png, info)) != width ||
      static_cast<int>(png_get_image_height(png, info)) != height) {
    png_error(png, "size changed while reading");
  }
  // Brings the PNG colour types to four 8-bit channels; the requests must come before
  // png_read_update_info. The filler 0xff goes in only where there is no alpha. In BGR order an
  // opaque red pixel is stored as 00 00 ff ff, the word 0xffff0000.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool PngReader::Open(const std::filesystem::path& file, std::string& error) {
  bytes_.clear();
  size_ = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  in.seekg(0, std::ios::end);
  const auto length = static_cast<std::streamoff>(in.tellg());
  in.seekg(0);
  // tellg gives -1 on failure, so the size is held at 0 until the test below. An empty file passes
  // that test and is refused by OpenBytes.
  std::vector<unsigned char> bytes(static_cast<size_t>(std::max<std::streamoff>(length, 0)));
  if (length < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
    error = "cannot read " + file.string();
    return false;
  }
  return OpenBytes(std::move(bytes), file.string(), error);
}

bool PngReader::OpenBytes(std::vector<unsigned char> bytes, const std::string& name, std::string& error) {
  bytes_.clear();
  size_ = {};
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 33 || png_sig_cmp(bytes.data(), 0, 8) != 0 ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    error = name + " is not a PNG picture";
    return false;
  }
  // Signature (8), chunk length (4) and type (4) put the width at byte 16. With 13 bytes of data
  // and a 4-byte checksum that makes the 33 required above.
  const std::uint32_t width = BigEndian32(bytes.data() + 16);
  const std::uint32_t height = BigEndian32(bytes.data() + 20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    error = name + " has an impossible size " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  // Stored only after the checks, so a refused picture leaves the reader empty and Decode turns it
  // down.
  bytes_ = std::move(bytes);
  size_ = {static_cast<int>(width), static_cast<int>(height)};
  return true;
}

bool PngReader::Decode(std::uint32_t* pixels, int stridePixels, std::string& error) const {
  if (bytes_.empty() || !pixels || stridePixels < size_.width) {
    error = "nothing to decode";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(size_.height));
  for (int y = 0; y < size_.height; ++y) {
    rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(pixels + static_cast<size_t>(y) * static_cast<size_t>(stridePixels));
  }
  ReadState state{bytes_.data(), bytes_.size(), 0, {}};
  if (DecodeRows(state, rows.data(), size_.width, size_.height)) return true;
  error = state.message;
  return false;
}

std::vector<std::uint32_t> PngReader::DecodeFile(const std::filesystem::path& file, SizeI& size, std::string& error) {
  PngReader reader;
  size = {};
  if (!reader.Open(file, error)) return {};
  std::vector<std::uint32_t> pixels(static_cast<size_t>(reader.Size().width) * static_cast<size_t>(reader.Size().height));
  if (!reader.Decode(pixels.data(), reader.Size().width, error)) return {};
  size = reader.Size();
  return pixels;
}

}  // namespace tessaly
