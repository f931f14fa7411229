/*
 * Stands in for a node's children with screen-sized textures, scaling the best one to the node's
 * current size. Prepare queues a picture, Update draws a few children into the first unfinished
 * one, and Show completes the front picture, turns off the drawing of the children and lets Draw
 * take over. The textures belong to renderer_ and fit screen_; when either stops matching the
 * scene, they are dropped through the old renderer and the children are drawn again.
 */
#include "scene/SubtreePicture.h"

#include <algorithm>
#include <cmath>

#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

// Rotation does not change this length: a uniform scale of 2 turned by 90 degrees has a = 0 and b
// = 2 or -2, which gives 2.
float ScaleOf(const Affine2& m) { return std::sqrt(m.a * m.a + m.b * m.b); }

}  // namespace

SubtreePicture::~SubtreePicture() { DropPictures(); }

bool SubtreePicture::Take() {
  Release();
  if (!Prepare(GetNode().Rotation(), GetNode().LocalScale().x, 1)) return false;
  // Prepare assumes a uniform scale taken from x, so its matrix is replaced by the node's real
  // one.
  pictures_.front().world = GetNode().WorldMatrix();  // exactly as drawn now
  pictures_.front().scale = ScaleOf(pictures_.front().world);
  return Show();
}

bool SubtreePicture::FollowScreen() {
  Renderer* renderer = GetScene().LastRenderer();
  const Canvas* canvas = GetNode().GetCanvas();
  if (!renderer || !canvas) return false;
  // Spares must go before renderer_ changes, because DropSpares destroys them through the renderer
  // that made them.
  if (!FitsScreen()) DropSpares();
  renderer_ = renderer;
  screen_ = canvas->ScreenSize();
  return true;
}

void SubtreePicture::MakeAhead(int count) {
  if (pictures_.empty() && FollowScreen()) sparesToMake_ = std::max(count, 0);
}

bool SubtreePicture::MakeSpare() {
  if (sparesToMake_ == 0) return false;
  --sparesToMake_;
  const TextureId texture = renderer_->CreatePicture(screen_.width, screen_.height);
  if (texture != 0) spares_.push_back(texture);
  // Also true when creation failed: the request is used up and not tried again.
  return true;
}

void SubtreePicture::DropSpares() {
  for (TextureId texture : spares_) renderer_->DestroyTexture(texture);
  spares_.clear();
  sparesToMake_ = 0;
}

bool SubtreePicture::Prepare(float rotation, float scale, int childrenPerFrame) {
  if ((!pictures_.empty() && !FitsScreen()) || !FollowScreen()) return false;
  const Node& node = GetNode();
  const Vec3 position = node.LocalPosition();
  const Affine2 parent = node.Parent() ? node.Parent()->WorldMatrix() : Affine2{};
  const Affine2 world = parent * Affine2::FromTrs({position.x, position.y}, rotation, {scale, scale});
  // Its texture is made with its first children, not all at once with the others'.
  pictures_.push_back({0, world, ScaleOf(world), 0, std::max(childrenPerFrame, 1)});
  return true;
}

bool SubtreePicture::Show() {
  if (pictures_.empty() || !FitsScreen() || !DrawInto(pictures_.front(), Children())) {
    Release();
    return false;
  }
  shown_ = true;
  GetNode().SetDrawChildren(false);
  return true;
}

void SubtreePicture::Release() {
  // DropPictures clears shown_, so it is read first; only children hidden by Show are turned back
  // on.
  const bool hidden = shown_;
  DropPictures();
  if (hidden) GetNode().SetDrawChildren(true);
}

void SubtreePicture::DropPictures() {
  DropSpares();
  for (const Picture& picture : pictures_) {
    if (picture.texture != 0) renderer_->DestroyTexture(picture.texture);
  }
  pictures_.clear();
  shown_ = false;
}

std::size_t SubtreePicture::Children() const { return static_cast<std::size_t>(GetNode().ChildCount()); }

// A child added later makes a full picture unfinished again, so PictureFor passes over it until
// Update has drawn the newcomer.
bool SubtreePicture::Finished(const Picture& picture) const { return picture.drawn >= Children(); }

bool SubtreePicture::DrawInto(Picture& picture, std::size_t count) {
  // The inner min keeps the unsigned subtraction from wrapping when children were removed: with 8
  // drawn and 6 left, count becomes 0.
  count = std::min(count, Children() - std::min(picture.drawn, Children()));
  if (count == 0) return true;
  if (picture.texture == 0 && !spares_.empty()) {
    picture.texture = spares_.front();  // in the order made
    spares_.erase(spares_.begin());
  }
  if (picture.texture == 0) picture.texture = renderer_->CreatePicture(screen_.width, screen_.height);
  if (picture.texture == 0 || !renderer_->BeginPicture(picture.texture)) return false;
  GetScene().DrawChildren(GetNode(), *renderer_, picture.world, picture.drawn, count);
  renderer_->EndPicture();
  picture.drawn += count;
  return true;
}

void SubtreePicture::Update(float dt) {
  (void)dt;
  // Stale spares go before MakeSpare, which uses renderer_ and screen_ unchecked. Making a spare
  // takes the whole update, so prepared pictures wait until no more spares are owed.
  if ((!spares_.empty() || sparesToMake_ > 0) && !FitsScreen()) DropSpares();
  if (MakeSpare()) return;
  if (pictures_.empty()) return;
  if (!FitsScreen()) return Release();
  // One picture a frame, in the order prepared; one the renderer would not make is left out.
  const auto next = std::find_if(pictures_.begin(), pictures_.end(), [this](const Picture& p) { return !Finished(p); });
  if (next == pictures_.end() || DrawInto(*next, static_cast<std::size_t>(next->childrenPerFrame))) return;
  if (next->texture != 0) renderer_->DestroyTexture(next->texture);
  pictures_.erase(next);
  if (pictures_.empty()) Release();
}

bool SubtreePicture::FitsScreen() const {
  const Canvas* canvas = GetNode().GetCanvas();
  return canvas && canvas->ScreenSize() == screen_ && GetScene().LastRenderer() == renderer_;
}

const SubtreePicture::Picture* SubtreePicture::PictureFor(float scale) const {
  const Picture* below = nullptr;     // of the largest scale not above the node's
  const Picture* smallest = nullptr;  // for a node smaller than them all
  for (const Picture& picture : pictures_) {
    if (!Finished(picture)) continue;
    // With finished pictures at scales 1, 2 and 4, a node at 3 gets 2 and a node at 0.5 gets 1.
    // The small tolerance keeps rounding from rejecting the picture made at this very scale.
    if (picture.scale <= scale * 1.0001f && (!below || picture.scale > below->scale)) below = &picture;
    if (!smallest || picture.scale < smallest->scale) smallest = &picture;
  }
  return below ? below : smallest;
}

void SubtreePicture::Draw(const DrawContext& context) {
  if (!shown_) return;
  if (context.canvas.ScreenSize() != screen_ || &context.renderer != renderer_) {
    Release();  // the children are drawn right after this, as they stand
    return;
  }
  const float scale = ScaleOf(context.world);
  const Picture* picture = PictureFor(scale);
  if (!picture || picture->scale <= 0) return;
  const float zoom = scale / picture->scale;
  if (zoom <= 0) return;
  // The picture grows about the node's place in it, which lands where the node is now.
  const Vec2 from = context.canvas.CanvasToScreen({picture->world.tx, picture->world.ty});
  const Vec2 to = context.canvas.CanvasToScreen({context.world.tx, context.world.ty});
  // Only the part of the picture that lands on the screen is drawn.
  const float width = static_cast<float>(screen_.width), height = static_cast<float>(screen_.height);
  auto sourceOf = [&](float screenPos, float fromPos, float toPos) { return fromPos + (screenPos - toPos) / zoom; };
  // With width 720, from.x and to.x at 360 and zoom 2, the source runs from 180 to 540 and dest
  // from 0 to 720. Floor and ceil widen the source to whole pixels, and dest is computed from the
  // rounded edges so the picture does not shift.
  const int x0 = std::max(0, static_cast<int>(std::floor(sourceOf(0, from.x, to.x))));
  const int y0 = std::max(0, static_cast<int>(std::floor(sourceOf(0, from.y, to.y))));
  const int x1 = std::min(screen_.width, static_cast<int>(std::ceil(sourceOf(width, from.x, to.x))));
  const int y1 = std::min(screen_.height, static_cast<int>(std::ceil(sourceOf(height, from.y, to.y))));
  if (x1 <= x0 || y1 <= y0) return;
  const RectI source{x0, y0, x1 - x0, y1 - y0};
  auto screenOf = [&](int sourcePos, float fromPos, float toPos) {
    return toPos + (static_cast<float>(sourcePos) - fromPos) * zoom;
  };
  const RectF dest{screenOf(x0, from.x, to.x), screenOf(y0, from.y, to.y), static_cast<float>(source.w) * zoom,
                   static_cast<float>(source.h) * zoom};
  Rgba tint = color;
  tint.a *= context.groupAlpha;
  context.renderer.DrawTexture(picture->texture, &source, dest, 0, {}, tint.ToColor());
}

}  // namespace tessaly
