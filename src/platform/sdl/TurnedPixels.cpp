#include "platform/sdl/TurnedPixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

// A straight-alpha pixel blended over another as SDL's software renderer blends an untinted
// picture (each channel's two products shifted down apart), so both ways of drawing a turned
// picture give the same screen.
#if defined(__SSE2__)
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == 0xff) return source;
  if (alpha == 0) return target;
  const __m128i zero = _mm_setzero_si128();
  const __m128i from = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(source)), zero);
  const __m128i onto = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(target)), zero);
  const auto a = static_cast<short>(alpha);
  const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(from, _mm_set_epi16(0, 0, 0, 0, 255, a, a, a)), 8);
  const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(onto, _mm_set1_epi16(static_cast<short>(255 - alpha))), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(kept, under), zero)));
}
#else
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == 0xff) return source;
  if (alpha == 0) return target;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t weight = shift == 24 ? 255 : alpha;
    out |= ((((source >> shift) & 0xff) * weight >> 8) + (((target >> shift) & 0xff) * (255 - alpha) >> 8)) << shift;
  }
  return out;
}
#endif

// How turned pixels reach their box: stored whole (what the picture does not cover made
// transparent), or blended over what the box already shows (left as it is there).
struct Store {
  static void Clear(std::uint32_t* from, std::uint32_t* to) { std::fill(from, to, 0u); }
  static void Put(std::uint32_t& at, std::uint32_t pixel) { at = pixel; }
};
struct Blend {
  static void Clear(std::uint32_t*, std::uint32_t*) {}
  static void Put(std::uint32_t& at, std::uint32_t pixel) { at = Over(pixel, at); }
};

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

Cover Cover::Of(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot,
                const std::array<RectI, 2>& opaque) {
  Cover cover;
  const double radians = angleDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double px = dest.x + pivot.x, py = dest.y + pivot.y;
  const double kx = dest.w / static_cast<double>(picture.width), ky = dest.h / static_cast<double>(picture.height);
  for (const RectI& part : opaque) {
    // A pixel in from the part's edges every screen pixel centre takes its colour from four
    // of the part's own pixels, so it is drawn opaque.
    if (part.w <= 2 || part.h <= 2) continue;
    const double x0 = dest.x + kx * (part.x + 1), x1 = dest.x + kx * (part.x + part.w - 1);
    const double y0 = dest.y + ky * (part.y + 1), y1 = dest.y + ky * (part.y + part.h - 1);
    Quad& quad = cover.quads_[static_cast<std::size_t>(cover.count_++)];
    const std::pair<double, double> corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
      const auto [x, y] = corners[i];
      quad[static_cast<std::size_t>(i)] = {px + c * (x - px) - s * (y - py), py + s * (x - px) + c * (y - py)};
    }
  }
  return cover;
}

Cover::Spans Cover::Row(int y, int boxX, int first, int last) const {
  Spans spans;
  const double centre = y + 0.5;
  for (int q = 0; q < count_; ++q) {
    const Quad& quad = quads_[static_cast<std::size_t>(q)];
    double lo = 1e30, hi = -1e30;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& [ax, ay] = quad[i];
      const auto& [bx, by] = quad[(i + 1) % 4];
      if ((ay <= centre) == (by <= centre)) continue;  // the edge does not cross the row
      const double x = ax + (centre - ay) * (bx - ax) / (by - ay);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (hi <= lo) continue;
    // The columns whose pixel centres lie inside.
    const int from = std::max(first, static_cast<int>(std::floor(lo - 0.5 - boxX)) + 1);
    const int to = std::min(last, static_cast<int>(std::ceil(hi - 0.5 - boxX)));
    if (from < to) spans.items[spans.count++] = {from, to};
  }
  if (spans.count == 2) {
    auto& [a, b] = spans.items;
    if (b.first < a.first) std::swap(a, b);
    if (b.first <= a.second) {  // overlapping: one span
      a.second = std::max(a.second, b.second);
      spans.count = 1;
    }
  }
  return spans;
}

namespace {

template <class Write>
void TurnInto(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
              std::uint32_t* out, int stride, const Cover& hidden) {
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
      Write::Clear(line, line + box.w);
      continue;
    }
    Write::Clear(line, line + first);
    Write::Clear(line + last, line + box.w);
    auto fixed = [](double value) { return static_cast<std::int32_t>(std::lround(value * kOne)); };
    const std::int32_t fu0 = fixed(u + stepX * first), fv0 = fixed(v + stepY * first);
    const std::int32_t du = fixed(stepX), dv = fixed(stepY);
    const auto width = static_cast<std::uint32_t>(picture.width) << 16;
    const auto height = static_cast<std::uint32_t>(picture.height) << 16;
    // Columns [from, to) of the row, their picture places stepped on from the row's first.
    auto run = [&](int from, int to) {
      const auto skipped = static_cast<std::uint32_t>(from - first);
      auto fu = static_cast<std::int32_t>(static_cast<std::uint32_t>(fu0) + static_cast<std::uint32_t>(du) * skipped);
      auto fv = static_cast<std::int32_t>(static_cast<std::uint32_t>(fv0) + static_cast<std::uint32_t>(dv) * skipped);
      for (int column = from; column < to; ++column, fu += du, fv += dv) {
        if (static_cast<std::uint32_t>(fu) >= width || static_cast<std::uint32_t>(fv) >= height) {
          Write::Clear(line + column, line + column + 1);
          continue;
        }
        // Smoothed between the four pixel centres around the point.
        const std::int32_t su = fu - kOne / 2, sv = fv - kOne / 2;
        const int x0 = su >> 16, y0 = sv >> 16;
        const auto wu = static_cast<std::uint32_t>((su >> 8) & 0xff), wv = static_cast<std::uint32_t>((sv >> 8) & 0xff);
        if (static_cast<unsigned>(x0) < static_cast<unsigned>(maxX) &&
            static_cast<unsigned>(y0) < static_cast<unsigned>(maxY)) {
          const std::uint32_t* at = picture.argb + y0 * pitch + x0;
          Write::Put(line[column], Smooth(at, at + pitch, wu, wv));
        } else {
          // On the picture's edge: its outermost pixels stand for the ones beyond.
          const int left = std::clamp(x0, 0, maxX), right = std::clamp(x0 + 1, 0, maxX);
          const std::uint32_t* top = picture.argb + std::clamp(y0, 0, maxY) * pitch;
          const std::uint32_t* bottom = picture.argb + std::clamp(y0 + 1, 0, maxY) * pitch;
          const std::uint32_t topPair[2] = {top[left], top[right]}, bottomPair[2] = {bottom[left], bottom[right]};
          Write::Put(line[column], Smooth(topPair, bottomPair, wu, wv));
        }
      }
    };
    // What a later opaque picture covers on this row is left out.
    int from = first;
    for (const auto& [coverFirst, coverLast] : hidden.Row(box.y + row, box.x, first, last)) {
      run(from, coverFirst);
      from = std::max(from, coverLast);
    }
    run(from, last);
  }
}

}  // namespace

void TurnPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                std::uint32_t* out, int stride) {
  TurnInto<Store>(picture, dest, angleDegrees, pivot, box, out, stride, Cover{});
}

void BlendTurnedPixels(PixelsView picture, const RectF& dest, float angleDegrees, Vec2 pivot, const RectI& box,
                       std::uint32_t* out, int stride, const Cover& hidden) {
  TurnInto<Blend>(picture, dest, angleDegrees, pivot, box, out, stride, hidden);
}

}  // namespace tessaly
