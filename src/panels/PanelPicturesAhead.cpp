#include "panels/PanelPicturesAhead.h"

#include "game/table/DeviceChange.h"
#include "panels/BasePopupPanel.h"
#include "platform/Renderer.h"
#include "scene/Canvas.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {
// Frames a screen keeps its size before its pictures are readied: the start's own work and a
// window being dragged to a new size come first.
constexpr int kSettleFrames = 30;
}  // namespace

void PanelPicturesAhead::Add(ScaledPictures pictures) {
  lists_.push_back(std::move(pictures));
  if (wait_ == 0 && screen_.width > 0) {
    const std::vector<Ready> more = Gather({lists_.back()}, screen_);
    queue_.insert(queue_.end(), more.begin(), more.end());
  }
}

void PanelPicturesAhead::Step(Scene& scene) {
  Renderer* renderer = scene.LastRenderer();
  const SizeI screen = scene.ScreenSize();
  if (!renderer || screen.width <= 0 || screen.height <= 0) return;
  if (!(screen == screen_)) {
    screen_ = screen;
    queue_.clear();
    wait_ = kSettleFrames;
    return;
  }
  if (wait_ > 0) {
    if (--wait_ == 0) queue_ = Gather(lists_, screen);
    return;
  }
  if (queue_.empty()) return;
  const Ready next = queue_.front();
  queue_.erase(queue_.begin());
  renderer->PrepareScaled(next.texture, next.source.w > 0 ? &next.source : nullptr, next.size);
}

std::vector<PanelPicturesAhead::Ready> PanelPicturesAhead::Gather(const std::vector<ScaledPictures>& lists,
                                                                  SizeI screen) const {
  // The panels' canvas as a panel sets it: the part of the orientation's reference it fits,
  // and the scale the scene draws with (a rectangle's width in pixels is cut to whole ones).
  const bool landscape = DeviceChange::LandscapeNow(screen);
  const float k = Canvas::ScaleFactorFor(screen, BasePopupPanel::FitArea(landscape));
  const Vec2 canvas{static_cast<float>(screen.width) / k, static_cast<float>(screen.height) / k};
  std::vector<Ready> ready;
  for (const ScaledPictures& list : lists) {
    for (const ScaledPicture& picture : list(canvas, landscape)) {
      // A sliced picture is drawn in nine parts, each at a size of its own.
      if (!picture.sprite.Valid() || picture.sprite.HasBorders()) continue;
      ready.push_back({picture.sprite.texture, picture.sprite.source,
                       {static_cast<int>(picture.size.x * k), static_cast<int>(picture.size.y * k)}});
    }
  }
  return ready;
}

}  // namespace tessaly
