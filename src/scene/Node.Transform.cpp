/*
 * Turns a node's stored placement into local positions, sizes and matrices, and converts points
 * between local, canvas and screen space. Rect nodes derive position and size from their parent's
 * rectangle, plain nodes use the stored position, and a canvas root is fixed at the centre with
 * the canvas size. Results are recomputed through the parent chain on each call, so a change to an
 * ancestor shows at once, at a cost that grows with depth.
 */
#include "scene/Node.h"

#include <cmath>
#include <numbers>

#include "scene/Canvas.h"

namespace tessaly {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Vec2 Node::ParentRectSize() const { return parent_ ? parent_->RectSize() : Vec2{}; }

// Local coordinates start at the parent's pivot but anchors count from its bottom-left corner;
// this offset bridges the two. A parent 400 wide with pivot 0.5 gives -200.
Vec2 Node::ParentPivotOffset() const {
  if (!parent_ || !parent_->rect_) return {};
  Vec2 size = parent_->RectSize();
  return {-parent_->rect_->pivot.x * size.x, -parent_->rect_->pivot.y * size.y};
}

Vec2 Node::AnchorReference() const {
  Vec2 size = ParentRectSize();
  Vec2 origin = ParentPivotOffset();
  const RectLayout& r = *rect_;
  // With that parent, anchors 0 to 1 and pivot 0.5, the reference is -200 + 400 * 0.5 = 0.
  return {origin.x + size.x * Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x),
          origin.y + size.y * Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
}

Vec3 Node::LocalPosition() const {
  if (ownCanvas_ && !parent_) return {0, 0, position_.z};
  if (!rect_) return position_;
  Vec2 ref = AnchorReference();
  return {ref.x + rect_->anchoredPosition.x, ref.y + rect_->anchoredPosition.y, position_.z};
}

void Node::SetLocalPosition(Vec3 position) {
  position_.z = position.z;
  if (ownCanvas_ && !parent_) return;  // a canvas root always sits on the screen centre
  if (!rect_) {
    position_ = position;
    return;
  }
  Vec2 ref = AnchorReference();
  rect_->anchoredPosition = {position.x - ref.x, position.y - ref.y};
}

RectLayout& Node::Layout() {
  if (!rect_) {
    Vec3 keep = position_;
    rect_.emplace();
    // The rectangle must exist before this call, which then stores the old position as an offset
    // from the default anchors.
    SetLocalPosition(keep);
  }
  return *rect_;
}

// The anchored position is kept, so new anchors move the node: going from the centre to the right
// edge of a parent 400 wide shifts it by 200.
void Node::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
  Layout().anchorMin = anchorMin;
  rect_->anchorMax = anchorMax;
}
void Node::SetPivot(Vec2 pivot) { Layout().pivot = pivot; }
void Node::SetSizeDelta(Vec2 size) { Layout().sizeDelta = size; }
void Node::SetAnchoredPosition(Vec2 position) { Layout().anchoredPosition = position; }

Vec2 Node::RectSize() const {
  if (ownCanvas_ && !parent_) return ownCanvas_->CanvasSize();
  if (!rect_) return {};
  Vec2 parentSize = ParentRectSize();
  return {parentSize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
          parentSize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
}

RectF Node::LocalRect() const {
  Vec2 size = RectSize();
  Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  // Pivot (0, 1) and size 100×40 give the corner (0, -40): the local origin is the top-left
  // corner.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 Node::DrawScale() const {
  Vec2 s{scale_.x, scale_.y};
  // A turn of 60 degrees halves the width; beyond 90 the cosine is negative and the drawing is
  // mirrored.
  if (euler_.y != 0) s.x *= std::cos(euler_.y * kDegToRad);
  if (euler_.x != 0) s.y *= std::cos(euler_.x * kDegToRad);
  return s;
}

Affine2 Node::LocalMatrix() const {
  // A canvas root stays at the screen's centre; only its scale counts (-1 in x mirrors the
  // whole canvas).
  if (ownCanvas_ && !parent_) return Affine2::FromTrs({0, 0}, 0, {scale_.x, scale_.y});
  Vec3 p = LocalPosition();
  return Affine2::FromTrs({p.x, p.y}, euler_.z, DrawScale());
}

Affine2 Node::WorldMatrix() const {
  if (!parent_) return LocalMatrix();
  return parent_->WorldMatrix() * LocalMatrix();
}

Vec3 Node::WorldPosition() const {
  Vec2 p = parent_ ? parent_->LocalToWorld({LocalPosition().x, LocalPosition().y})
                   : Vec2{LocalPosition().x, LocalPosition().y};
  float z = 0;
  // Depth is a plain sum that includes this node; ancestors' scale and rotation do not affect it.
  for (const Node* n = this; n; n = n->parent_) z += n->position_.z;
  return {p.x, p.y, z};
}

void Node::SetWorldPosition(Vec3 position) {
  Vec2 local = parent_ ? parent_->WorldToLocal({position.x, position.y})
                       : Vec2{position.x, position.y};
  float parentZ = parent_ ? parent_->WorldPosition().z : 0;
  SetLocalPosition({local.x, local.y, position.z - parentZ});
}

Vec2 Node::LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
Vec2 Node::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

Vec2 Node::ScreenToLocal(Vec2 screen) const {
  Canvas* canvas = GetCanvas();
  Vec2 world = canvas ? canvas->ScreenToCanvas(screen) : screen;
  return WorldToLocal(world);
}

Vec2 Node::LocalToScreen(Vec2 local) const {
  Canvas* canvas = GetCanvas();
  Vec2 world = LocalToWorld(local);
  return canvas ? canvas->CanvasToScreen(world) : world;
}

}  // namespace tessaly
