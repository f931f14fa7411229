/*
 * Turns an image surface into a PNG file: it checks the format, looks for transparency, then
 * streams rows through libpng. The row buffer, file and error text live in the public method,
 * outside the function libpng may jump back into, so their destructors still run after an error.
 */
#include "PngWriter.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tessaly {
namespace {

struct FileCloser {
  // The result is dropped here; the success path closes the file itself to see it.
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void OnError(png_structp png, png_const_charp message) {
  auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
  *reason = message;
  // libpng requires its error handler not to return. The message is copied first because the
  // caller needs it after the jump.
  std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Straight-alpha bytes of one premultiplied ARGB32 row, rounded as cairo rounds them.
void Unpremultiply(const std::uint32_t* row, int width, bool opaque, png_bytep out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = row[x];
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t rgb[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
    if (!opaque) {
      // Rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide
      // by zero and has no colour to recover.
      for (auto& c : rgb) c = alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha;
    }
    *out++ = static_cast<png_byte>(rgb[0]);
    *out++ = static_cast<png_byte>(rgb[1]);
    *out++ = static_cast<png_byte>(rgb[2]);
    if (!opaque) *out++ = static_cast<png_byte>(alpha);
  }
}

// Only plain data lives in this frame: libpng leaves it with longjmp on errors.
bool WriteRows(std::FILE* file, const unsigned char* data, int stride, int width, int height, bool opaque,
               png_bytep row, std::string& reason) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Errors in the libpng calls below come back to this test as a non-zero return, which frees the
  // structs and reports failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    Unpremultiply(reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride), width, opaque, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngWriter::Write(cairo_surface_t* surface, const std::filesystem::path& file, std::string& error) {
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    error = "not an ARGB32 picture";
    return false;
  }
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  bool opaque = true;
  // One pixel short of full alpha settles it, and both loops stop.
  for (int y = 0; y < height && opaque; ++y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width && opaque; ++x) opaque = (pixels[x] >> 24) == 0xff;
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * 4);
  // Stands as the reason when libpng fails before it can report one.
  std::string reason = "out of memory";
  if (!WriteRows(out.get(), data, stride, width, height, opaque, row.data(), reason)) {
    error = reason;
    return false;
  }
  // Buffered bytes may fail to reach the disk only now. Releasing first keeps the file from being
  // closed twice.
  if (std::fclose(out.release()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace tessaly
