#include "platform/FrameCache.h"

#include <algorithm>

namespace tessaly {

namespace {

// A layer that had to go within this many frames of being made was not worth making: the next
// one waits kFreshPause frames, so a table that changes all the time is simply drawn.
constexpr int kShortLived = 4;
constexpr int kFreshPause = 8;
// A layer costs one copy of the screen a frame: its calls must cover more than that.
constexpr double kScreensWorthKeeping = 1.5;

bool SameRect(const RectI& a, const RectI& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameRect(const RectF& a, const RectF& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

double AreaOnScreen(const RectF& rect, SizeI screen) {
  const float x0 = std::max(rect.x, 0.0f), y0 = std::max(rect.y, 0.0f);
  const float x1 = std::min(rect.x + rect.w, static_cast<float>(screen.width));
  const float y1 = std::min(rect.y + rect.h, static_cast<float>(screen.height));
  return x1 > x0 && y1 > y0 ? static_cast<double>(x1 - x0) * (y1 - y0) : 0.0;
}

}  // namespace

bool DrawCall::operator==(const DrawCall& other) const {
  return kind == other.kind && texture == other.texture && hasSource == other.hasSource &&
         SameRect(source, other.source) && SameRect(dest, other.dest) && angle == other.angle &&
         pivot.x == other.pivot.x && pivot.y == other.pivot.y && SameColor(color, other.color);
}

void DrawCall::Play(Renderer& renderer) const {
  switch (kind) {
    case Kind::Clear:
      renderer.Clear(color);
      break;
    case Kind::Texture:
      renderer.DrawTexture(texture, hasSource ? &source : nullptr, dest, angle, pivot, color);
      break;
    case Kind::Fill:
      renderer.FillRect(dest, color);
      break;
    case Kind::Clip:
      renderer.SetClipRect(hasSource ? &source : nullptr);
      break;
  }
}

void FrameCache::Start(SizeI screen) {
  if (!(screen == screen_)) {
    Forget();
    last_.clear();
  }
  screen_ = screen;
  frame_.clear();
  holding_ = true;
}

void FrameCache::Forget() {
  kept_.clear();
  framesKept_ = 0;
}

void FrameCache::Forget(TextureId texture) {
  const bool shown = std::any_of(kept_.begin(), kept_.end(), [texture](const DrawCall& call) {
    return call.kind == DrawCall::Kind::Texture && call.texture == texture;
  });
  if (shown) Forget();
}

void FrameCache::Finish(Renderer& renderer, Layer& layer, Cover* cover) {
  holding_ = false;
  cover_ = cover;
  // A frame that does not clear the screen first draws over the frame before, which no
  // layer holds.
  const bool cleared = !frame_.empty() && frame_.front().kind == DrawCall::Kind::Clear;
  const bool layerHolds = cleared && kept_.size() <= frame_.size() &&
                          std::equal(kept_.begin(), kept_.end(), frame_.begin());
  if (!layerHolds && !kept_.empty()) {
    if (framesKept_ < kShortLived) freshPause_ = kFreshPause;
    Forget();
  }
  // What is the same as in the frame before will likely stay: it goes into the layer. A new
  // layer must be worth its copy; adding to one costs nothing, the calls are drawn either way.
  const std::size_t same =
      cleared ? static_cast<std::size_t>(
                    std::mismatch(frame_.begin(), frame_.end(), last_.begin(), last_.end()).first -
                    frame_.begin())
              : 0;
  renderer.SetClipRect(nullptr);
  if (same > kept_.size() && (!kept_.empty() || (freshPause_ == 0 && WorthKeeping(same)))) {
    Keep(renderer, layer, same);
  }
  if (freshPause_ > 0) --freshPause_;
  std::size_t from = 0;
  if (!kept_.empty()) {
    layer.Show();
    ClipAfter(kept_.size()).Play(renderer);
    from = kept_.size();
    ++framesKept_;
  }
  Play(renderer, from, frame_.size());
  cover_ = nullptr;
  last_.swap(frame_);
}

bool FrameCache::Keep(Renderer& renderer, Layer& layer, std::size_t count) {
  const bool fresh = kept_.empty();
  if (!layer.Begin(fresh)) {
    Forget();
    return false;
  }
  ClipAfter(kept_.size()).Play(renderer);
  Play(renderer, kept_.size(), count);
  layer.End();
  renderer.SetClipRect(nullptr);
  kept_.assign(frame_.begin(), frame_.begin() + static_cast<std::ptrdiff_t>(count));
  if (fresh) framesKept_ = 0;
  return true;
}

bool FrameCache::WorthKeeping(std::size_t count) const {
  double area = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawCall& call = frame_[i];
    if (call.kind == DrawCall::Kind::Texture || call.kind == DrawCall::Kind::Fill)
      area += AreaOnScreen(call.dest, screen_);
  }
  return area >= kScreensWorthKeeping * screen_.width * screen_.height;
}

DrawCall FrameCache::ClipAfter(std::size_t count) const {
  for (std::size_t i = count; i > 0; --i) {
    if (frame_[i - 1].kind == DrawCall::Kind::Clip) return frame_[i - 1];
  }
  return DrawCall{.kind = DrawCall::Kind::Clip};
}

void FrameCache::Play(Renderer& renderer, std::size_t from, std::size_t to) const {
  for (std::size_t i = from; i < to; ++i) {
    const DrawCall& call = frame_[i];
    if (cover_ && call.kind == DrawCall::Kind::Clear && i + 1 < to) {
      // A clear ignores the clip; a picture over the whole screen leaves nothing of it.
      const RectI next = Covered(i + 1);
      if (next.x == 0 && next.y == 0 && next.w == screen_.width && next.h == screen_.height) continue;
    }
    call.Play(renderer);
  }
}

RectI FrameCache::Covered(std::size_t at) const {
  const DrawCall clip = ClipAfter(at);
  const RectI area = cover_->OpaqueArea(frame_[at]);
  const RectI screen{0, 0, screen_.width, screen_.height};
  return Intersection(area, clip.hasSource ? Intersection(clip.source, screen) : screen);
}

}  // namespace tessaly
