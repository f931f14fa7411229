#include "platform/sdl/SdlTurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {

namespace {

constexpr int kOne = 1 << 16;  // 16.16 fixed point

// The colour between two pixels side by side on a row (top[0], top[1]) and the two below them,
// wu / 256 of the way right and wv / 256 of the way down.
#if defined(__SSE2__)
inline std::uint32_t Smooth(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wu,
                            std::uint32_t wv) {
  // Both pixels of a row as eight 16-bit channels; the row weights multiply in one step each.
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  const __m128i down = _mm_set1_epi16(static_cast<short>(wv));
  const __m128i up = _mm_sub_epi16(_mm_set1_epi16(256), down);
  const __m128i column =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, up), _mm_mullo_epi16(lower, down)), 8);
  const auto right = static_cast<short>(wu), left = static_cast<short>(256 - wu);
  __m128i across = _mm_mullo_epi16(column, _mm_set_epi16(right, right, right, right, left, left, left, left));
  across = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, across)));
}
#else
inline std::uint32_t Smooth(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t wu,
                            std::uint32_t wv) {
  // Two channels at a time, with weights that add up to 256.
  const std::uint32_t both = (wu * wv) >> 8;
  const std::uint32_t weights[4] = {256 - wu - wv + both, wu - both, wv - both, both};
  const std::uint32_t pixels[4] = {top[0], top[1], bottom[0], bottom[1]};
  constexpr std::uint32_t kMask = 0x00ff00ffu;
  std::uint32_t redBlue = 0, alphaGreen = 0;
  for (int i = 0; i < 4; ++i) {
    redBlue += (pixels[i] & kMask) * weights[i];
    alphaGreen += ((pixels[i] >> 8) & kMask) * weights[i];
  }
  return ((redBlue >> 8) & kMask) | (alphaGreen & ~kMask);
}
#endif

// The columns [first, last) of a row where 0 <= start + step * x < limit may hold, widened by
// one on each side (the exact test is made per pixel).
void Span(double start, double step, double limit, int width, int& first, int& last) {
  if (step == 0) {
    if (start < 0 || start >= limit) last = first;
    return;
  }
  double a = -start / step, b = (limit - start) / step;
  if (a > b) std::swap(a, b);
  // A step of almost nothing (a quarter turn) puts the ends far away.
  a = std::clamp(a, -2.0, width + 2.0);
  b = std::clamp(b, -2.0, width + 2.0);
  first = std::max({first, static_cast<int>(std::floor(a)) - 1, 0});
  last = std::min({last, static_cast<int>(std::ceil(b)) + 1, width});
}

}  // namespace

RectI TurnedBox(const RectF& dest, float angleDegrees, Vec2 pivot) {
  const double radians = angleDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double px = dest.x + pivot.x, py = dest.y + pivot.y;
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  for (const auto& [x, y] : {std::pair{dest.x, dest.y}, {dest.x + dest.w, dest.y}, {dest.x, dest.y + dest.h},
                            {dest.x + dest.w, dest.y + dest.h}}) {
    const double tx = px + c * (x - px) - s * (y - py);
    const double ty = py + s * (x - px) + c * (y - py);
    minX = std::min(minX, tx);
    maxX = std::max(maxX, tx);
    minY = std::min(minY, ty);
    maxY = std::max(maxY, ty);
  }
  const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
  return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

void TurnPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                std::uint32_t* out, int stride) {
  const double radians = angleDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double px = dest.x + pivot.x, py = dest.y + pivot.y;
  const double kx = picture.width / static_cast<double>(dest.w);
  const double ky = picture.height / static_cast<double>(dest.h);
  // A screen point X goes back to the picture point P + R(-angle)(X - P); its place in the
  // picture's pixels then moves by (kx c, -ky s) for each screen pixel to the right.
  const double stepX = kx * c, stepY = -ky * s;
  const int maxX = picture.width - 1, maxY = picture.height - 1;
  const std::ptrdiff_t pitch = picture.stride > 0 ? picture.stride : picture.width;
  for (int row = 0; row < box.h; ++row) {
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(row) * stride;
    const double y = box.y + row + 0.5 - py, x = box.x + 0.5 - px;
    const double u = kx * (px - dest.x + c * x + s * y);  // picture column of the row's first pixel
    const double v = ky * (py - dest.y - s * x + c * y);
    int first = 0, last = box.w;
    Span(u, stepX, picture.width, box.w, first, last);
    Span(v, stepY, picture.height, box.w, first, last);
    if (last <= first) {
      std::fill(line, line + box.w, 0u);
      continue;
    }
    std::fill(line, line + first, 0u);
    std::fill(line + last, line + box.w, 0u);
    auto fixed = [](double value) { return static_cast<std::int32_t>(std::lround(value * kOne)); };
    std::int32_t fu = fixed(u + stepX * first), fv = fixed(v + stepY * first);
    const std::int32_t du = fixed(stepX), dv = fixed(stepY);
    const auto width = static_cast<std::uint32_t>(picture.width) << 16;
    const auto height = static_cast<std::uint32_t>(picture.height) << 16;
    for (int column = first; column < last; ++column, fu += du, fv += dv) {
      if (static_cast<std::uint32_t>(fu) >= width || static_cast<std::uint32_t>(fv) >= height) {
        line[column] = 0;
        continue;
      }
      // Smoothed between the four pixel centres around the point.
      const std::int32_t su = fu - kOne / 2, sv = fv - kOne / 2;
      const int x0 = su >> 16, y0 = sv >> 16;
      const auto wu = static_cast<std::uint32_t>((su >> 8) & 0xff), wv = static_cast<std::uint32_t>((sv >> 8) & 0xff);
      if (static_cast<unsigned>(x0) < static_cast<unsigned>(maxX) && static_cast<unsigned>(y0) < static_cast<unsigned>(maxY)) {
        const std::uint32_t* at = picture.argb + y0 * pitch + x0;
        line[column] = Smooth(at, at + pitch, wu, wv);
      } else {
        // On the picture's edge: its outermost pixels stand for the ones beyond.
        const int left = std::clamp(x0, 0, maxX), right = std::clamp(x0 + 1, 0, maxX);
        const std::uint32_t* top = picture.argb + std::clamp(y0, 0, maxY) * pitch;
        const std::uint32_t* bottom = picture.argb + std::clamp(y0 + 1, 0, maxY) * pitch;
        const std::uint32_t topPair[2] = {top[left], top[right]}, bottomPair[2] = {bottom[left], bottom[right]};
        line[column] = Smooth(topPair, bottomPair, wu, wv);
      }
    }
  }
}

bool SdlTurnedBlit::Draw(SDL_Renderer* renderer, PixelsView picture, const RectF& dest, float angleDegrees,
                         Vec2 pivot, Color tint, const SDL_Rect& clip) {
  if (!picture.argb || picture.width <= 0 || picture.height <= 0 || picture.width >= 16384 ||
      picture.height >= 16384) {
    return false;
  }
  const RectI whole = TurnedBox(dest, angleDegrees, pivot);
  const int x0 = std::max(whole.x, clip.x), y0 = std::max(whole.y, clip.y);
  const int x1 = std::min(whole.x + whole.w, clip.x + clip.w), y1 = std::min(whole.y + whole.h, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return true;  // wholly outside: nothing to draw
  const RectI box{x0, y0, x1 - x0, y1 - y0};
  if (box.w > width_ || box.h > height_) {
    // Grown to hold the widest and the tallest box seen, so boxes turned both ways share it.
    const int width = std::max({box.w, width_, 256}), height = std::max({box.h, height_, 256});
    Drop();
    scratch_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!scratch_) return false;
    width_ = width;
    height_ = height;
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect part{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_, &part, &pixels, &pitch) != 0) return false;
  TurnPixels(picture, dest, angleDegrees, pivot, box, static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(scratch_);
  SDL_SetTextureColorMod(scratch_, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(scratch_, tint.a);
  const SDL_Rect to{box.x, box.y, box.w, box.h};
  return SDL_RenderCopy(renderer, scratch_, &part, &to) == 0;
}

void SdlTurnedBlit::Drop() {
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace tessaly
