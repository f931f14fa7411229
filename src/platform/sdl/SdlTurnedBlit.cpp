#include "platform/sdl/SdlTurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaly {

namespace {

constexpr int kOne = 1 << 16;  // 16.16 fixed point

// Four pixels mixed channel by channel with weights that add up to 256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t wa,
                         std::uint32_t wb, std::uint32_t wc, std::uint32_t wd) {
  constexpr std::uint32_t kMask = 0x00ff00ffu;
  const std::uint32_t redBlue = (((a & kMask) * wa + (b & kMask) * wb + (c & kMask) * wc + (d & kMask) * wd) >> 8) & kMask;
  const std::uint32_t alphaGreen =
      (((a >> 8) & kMask) * wa + ((b >> 8) & kMask) * wb + ((c >> 8) & kMask) * wc + ((d >> 8) & kMask) * wd) &
      ~kMask;
  return redBlue | alphaGreen;
}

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
      std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
      if (static_cast<unsigned>(x0) < static_cast<unsigned>(maxX) && static_cast<unsigned>(y0) < static_cast<unsigned>(maxY)) {
        const std::uint32_t* at = picture.argb + static_cast<std::ptrdiff_t>(y0) * picture.width + x0;
        topLeft = at[0];
        topRight = at[1];
        bottomLeft = at[picture.width];
        bottomRight = at[picture.width + 1];
      } else {
        // On the picture's edge: its outermost pixels stand for the ones beyond.
        const int left = std::clamp(x0, 0, maxX), right = std::clamp(x0 + 1, 0, maxX);
        const std::uint32_t* top = picture.argb + static_cast<std::ptrdiff_t>(std::clamp(y0, 0, maxY)) * picture.width;
        const std::uint32_t* bottom =
            picture.argb + static_cast<std::ptrdiff_t>(std::clamp(y0 + 1, 0, maxY)) * picture.width;
        topLeft = top[left];
        topRight = top[right];
        bottomLeft = bottom[left];
        bottomRight = bottom[right];
      }
      const std::uint32_t both = (wu * wv) >> 8;
      line[column] = Mix(topLeft, topRight, bottomLeft, bottomRight, 256 - wu - wv + both, wu - both, wv - both, both);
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
    Drop();
    const int width = std::max(box.w, 256), height = std::max(box.h, 256);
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
