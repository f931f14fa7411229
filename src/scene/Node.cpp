/*
 * Maintains the node tree, its activity and its teardown, and computes placement on demand. A node
 * is owned by its parent's child list or the scene's root list, and moving it takes the shared
 * pointer out of one list and puts it into another. Activity is cached per node and pushed down
 * the subtree when it changes. Components register with the scene when attached; Destroy only
 * marks and queues a node, while DestroyNow runs the callbacks and unregisters the components.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/Graphic.h"
#include "scene/Scene.h"

namespace tessaly {

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() {
  // Normally DestroyNow has unregistered everything; this covers a node freed another way.
  for (auto& c : components_) {
    // DestroyNow has already unregistered components marked as destroyed, so they are passed over.
    if (!c->destroyed_) scene_.Unregister(c.get());
  }
}

Node* Node::CreateChild(std::string name) {
  auto child = std::make_shared<Node>(scene_, std::move(name));
  // The raw pointer remains usable after the move because the child list then owns the node.
  Node* raw = child.get();
  Adopt(std::move(child), this);
  return raw;
}

void Node::Adopt(std::shared_ptr<Node> child, Node* parent) {
  child->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(child));
  } else {
    scene_.roots_.push_back(std::move(child));
  }
}

std::shared_ptr<Node> Node::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : scene_.roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& n) { return n.get() == this; });
  if (it == list.end()) return nullptr;
  // This copy keeps the node alive when its list entry is erased. The caller must hand it to
  // Adopt, or the node may be freed.
  std::shared_ptr<Node> self = *it;
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  // IsChildOf does not count the node itself, hence the separate equality test. A cycle would make
  // every walk up the parents endless.
  if (parent == this || (parent && parent->IsChildOf(this))) {
    Log("Node \"" + name_ + "\": cannot become a child of itself or of its own subtree");
    return;
  }
  if (parent == parent_) return;  // already there: keep the draw order
  // The placement is measured before detaching, because it is computed through the old parent.
  Affine2 world = WorldMatrix();
  float worldZ = WorldPosition().z;
  // Taken before scale_ is overwritten. With scale 2 and a y turn of 60 degrees it is 1; under an
  // equal parent the measured scale is also 1, and 1 * 2 / 1 restores 2. Storing the measured 1
  // would narrow the node twice.
  Vec2 narrow = DrawScale();
  std::shared_ptr<Node> self = DetachFromParent();
  if (!self) return;
  Adopt(std::move(self), parent);
  if (keepWorldPosition) {
    Affine2 parentWorld = parent ? parent->WorldMatrix() : Affine2{};
    Affine2 local = parentWorld.Inverse() * world;
    Vec2 s = local.Scale();
    // Divide out this node's own x/y turn narrowing, which stays in its angles.
    if (scale_.x != 0 && narrow.x != 0) s.x *= scale_.x / narrow.x;
    if (scale_.y != 0 && narrow.y != 0) s.y *= scale_.y / narrow.y;
    euler_.z = local.RotationDegrees();
    scale_.x = s.x;
    scale_.y = s.y;
    float parentZ = parent ? parent->WorldPosition().z : 0;
    // Runs after Adopt so that a rect node's offset is worked out against the new parent's
    // rectangle.
    SetLocalPosition({local.tx, local.ty, worldZ - parentZ});
  }
  // The new parent may differ in activity from the old one.
  RefreshActiveInHierarchy();
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_.roots_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_.roots_;
  int from = SiblingIndex();
  if (from < 0) return;
  // The index means the place in the finished list. Moving A from 0 to 2 in A B C D leaves B C D
  // after the erase, and inserting at 2 gives B C A D.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  std::shared_ptr<Node> self = list[static_cast<size_t>(from)];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

// The huge index is clamped to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" equals "a/b", and a path without any names ends in
    // nullptr.
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : at->children_) {
      // The first sibling of that name is final: if the rest of the path fails below it, a later
      // namesake is not tried.
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Node*>(at);
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // A match deep under an earlier child wins over a direct child that comes later.
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == ancestor) return true;
  }
  return false;
}

Canvas* Node::GetCanvas() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Only the root's canvas counts; one on a nested node is ignored here.
  return n->ownCanvas_;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void Node::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  // An unchanged result ends the walk, since the descendants depend on this node only through this
  // flag.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!now) scene_.routines_.StopAllOf(this);
  // Indexing rather than iterators tolerates components being added during the loop, which can
  // reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  // The copy keeps the children alive and the loop valid if callbacks change the hierarchy; the
  // parent test then skips any child that has moved away.
  std::vector<std::shared_ptr<Node>> children = children_;
  for (auto& child : children) {
    if (child->parent_ == this) child->RefreshActiveInHierarchy();
  }
}

void Node::Destroy() {
  // A second call has no effect, so the node is queued once.
  if (destroying_) return;
  destroying_ = true;
  scene_.QueueDestroy(*this);
}

void Node::DestroyNow() {
  // Set here too, because descendants of a queued node were never marked themselves. From now on
  // StartRoutineKept refuses new routines, including from the callbacks below.
  destroying_ = true;
  std::vector<std::shared_ptr<Node>> children = children_;
  // Children are torn down first, so this node's components still exist during their callbacks.
  for (auto& child : children) child->DestroyNow();
  scene_.routines_.StopAllOf(this);
  scene_.tweens_.KillLinkedTo(this);
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    // Callbacks are paired: OnDisable runs only for a component whose enabling was recorded, and
    // OnDestroy only for one that awoke. The flags change before each call, so a nested pass does
    // not repeat it.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    scene_.Unregister(c);
  }
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The node link, the cached pointers and the registration are all in place before RefreshLive at
  // the end, so whatever that triggers can already find them.
  raw->node_ = this;
  if (auto* canvas = dynamic_cast<Canvas*>(raw)) ownCanvas_ = canvas;
  // The first group is kept, whereas a later Canvas replaces the earlier one.
  if (auto* group = dynamic_cast<CanvasGroup*>(raw); group && !group_) group_ = group;
  if (auto* graphic = dynamic_cast<Graphic*>(raw)) {
    if (graphic_) {
      Log("Node \"" + name_ + "\": a second image or text is not drawn; use a child node");
    } else {
      // A rejected second graphic is still owned and registered below; only this drawing slot is
      // withheld.
      graphic_ = graphic;
    }
  }
  components_.push_back(std::move(component));
  scene_.updatables_.push_back(raw);
  raw->RefreshLive();
}

RoutineHandle Node::StartRoutine(Routine routine) { return StartRoutineKept(std::move(routine), {}); }

RoutineHandle Node::StartRoutineKept(Routine routine, std::shared_ptr<void> keepAlive) {
  if (!activeInHierarchy_ || destroying_) {
    Log("Node \"" + name_ + "\": routine not started, the node is inactive or being destroyed");
    // Both arguments are released on return, so a refused routine leaves nothing behind.
    return {};
  }
  return scene_.routines_.Start(*this, std::move(routine), std::move(keepAlive));
}

void Node::StopAllRoutines() { scene_.routines_.StopAllOf(this); }

// ---- Placement: anchors, pivots and the local-to-world matrix ----

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Vec2 Node::ParentRectSize() const { return parent_ ? parent_->RectSize() : Vec2{}; }

Vec2 Node::ParentPivotOffset() const {
  if (!parent_ || !parent_->rect_) return {};
  Vec2 size = parent_->RectSize();
  return {-parent_->rect_->pivot.x * size.x, -parent_->rect_->pivot.y * size.y};
}

// Lerp picks the point between the anchors that matches the pivot. When both anchors are 1 it is
// the parent's far edge whatever the pivot: for width 400 and a centred parent pivot, -200 + 400 =
// 200.
Vec2 Node::AnchorReference() const {
  Vec2 size = ParentRectSize();
  Vec2 origin = ParentPivotOffset();
  const RectLayout& r = *rect_;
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
  // Depth is stored first because it applies to all three cases, even to a canvas root, whose x
  // and y are ignored.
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
    SetLocalPosition(keep);
  }
  return *rect_;
}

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
  // Anchors 0 to 1 in a parent 400 wide with size delta -20 give 380; with equal anchors the size
  // delta is the whole size.
  Vec2 parentSize = ParentRectSize();
  return {parentSize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
          parentSize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
}

RectF Node::LocalRect() const {
  Vec2 size = RectSize();
  Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 Node::DrawScale() const {
  Vec2 s{scale_.x, scale_.y};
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
  // The local matrix is applied first and the parent's second; swapping them would turn and scale
  // the node's offset wrongly.
  return parent_->WorldMatrix() * LocalMatrix();
}

Vec3 Node::WorldPosition() const {
  Vec2 p = parent_ ? parent_->LocalToWorld({LocalPosition().x, LocalPosition().y})
                   : Vec2{LocalPosition().x, LocalPosition().y};
  float z = 0;
  for (const Node* n = this; n; n = n->parent_) z += n->position_.z;
  return {p.x, p.y, z};
}

void Node::SetWorldPosition(Vec3 position) {
  Vec2 local = parent_ ? parent_->WorldToLocal({position.x, position.y})
                       : Vec2{position.x, position.y};
  // WorldPosition sums the z values, so subtracting the parent's total leaves this node's own
  // share.
  float parentZ = parent_ ? parent_->WorldPosition().z : 0;
  SetLocalPosition({local.x, local.y, position.z - parentZ});
}

Vec2 Node::LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
Vec2 Node::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

Vec2 Node::ScreenToLocal(Vec2 screen) const {
  Canvas* canvas = GetCanvas();
  // Without a canvas, screen coordinates are taken as canvas coordinates unchanged, and
  // LocalToScreen mirrors that.
  Vec2 world = canvas ? canvas->ScreenToCanvas(screen) : screen;
  return WorldToLocal(world);
}

Vec2 Node::LocalToScreen(Vec2 local) const {
  Canvas* canvas = GetCanvas();
  Vec2 world = LocalToWorld(local);
  return canvas ? canvas->CanvasToScreen(world) : world;
}

}  // namespace tessaly
