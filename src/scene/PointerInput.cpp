/*
 * A press is resolved once: PointerDown raycasts, then walks up from the hit node to find one
 * handler node for each kind of event and keeps them as weak pointers. PointerMove turns enough
 * movement into a drag, and Release, shared by PointerUp, Cancel and a press that was not ended,
 * sends the closing events and clears the state. Moves without a press just update the position.
 * Callbacks run synchronously, so they can change nodes and press state between the steps here.
 */
#include "scene/PointerInput.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/Graphic.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

constexpr float kFallbackDpi = 160;

// Edges count as inside on all four sides.
bool Inside(const RectF& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

bool IsSaneDpi(float dpi) { return std::isfinite(dpi) && dpi > 0 && dpi < 10000; }

}  // namespace

int PointerInput::DragThresholdFor(float dpi) {
  if (!IsSaneDpi(dpi)) dpi = kFallbackDpi;
  // The cast cuts 6 * dpi to a whole number and the division cuts again: 160 dpi gives 960 / 210 =
  // 4 pixels, 320 dpi gives 1920 / 210 = 9.
  return static_cast<int>(6 * dpi) / 210;
}

void PointerInput::DPICorrect(float screenDpi) {
  if (!IsSaneDpi(screenDpi)) {
    Log("Screen density " + std::to_string(screenDpi) + " dpi is not usable; taking 160 dpi");
  }
  dragTH = DragThresholdFor(screenDpi);
}

// Topmost hit in a subtree: children (last first) above the node's own graphic.
static Node* RaycastNode(Node& node, Vec2 canvasPoint, const Affine2& parentWorld) {
  if (!node.ActiveInHierarchy()) return nullptr;
  CanvasGroup* group = node.GetCanvasGroup();
  // An enabled group that does not block raycasts takes its whole subtree out of the search, not
  // just its own node.
  if (group && group->Enabled() && !group->blocksRaycasts) return nullptr;
  Affine2 world = parentWorld * node.LocalMatrix();
  Vec2 local = world.Inverse().Apply(canvasPoint);
  // Clipping hides just the children from a point outside the rectangle; the node's own graphic is
  // still tested below.
  bool childrenReachable = !node.ClipChildren() || Inside(node.LocalRect(), local);
  if (childrenReachable) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
      if (Node* hit = RaycastNode(*node.Child(i), canvasPoint, world)) return hit;
    }
  }
  Graphic* graphic = node.GetGraphic();
  if (graphic && graphic->Enabled() && graphic->raycastTarget && graphic->HitLocal(local)) {
    return &node;
  }
  return nullptr;
}

Node* PointerInput::Raycast(Vec2 screen) const {
  std::vector<Canvas*> canvases = scene_.CanvasesInDrawOrder();
  // Drawn last means on top, so the canvases are searched in reverse draw order.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Node& root = (*it)->GetNode();
    if (Node* hit = RaycastNode(root, (*it)->ScreenToCanvas(screen), Affine2{})) return hit;
  }
  return nullptr;
}

bool PointerInput::Handles(const PointerTarget& t, Kind kind) {
  switch (kind) {
    case Kind::Down: return static_cast<bool>(t.onPointerDown);
    case Kind::Up: return static_cast<bool>(t.onPointerUp);
    case Kind::BeginDrag:
    case Kind::Drag:
    // One drag callback of the three is enough to claim all drag kinds, so begin, move and end go
    // to the same node and a nearer node with just onDrag is not passed over.
    case Kind::EndDrag: return t.onBeginDrag || t.onDrag || t.onEndDrag;
    case Kind::Click: return static_cast<bool>(t.onClick);
  }
  return false;
}

Node* PointerInput::HandlerFrom(Node* node, Kind kind) {
  for (Node* n = node; n; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(c.get());
      if (target && target->IsLive() && Handles(*target, kind)) return n;
    }
  }
  return nullptr;
}

void PointerInput::Deliver(Node* node, Kind kind, const PointerEvent& event) {
  if (!node || node->IsDestroying()) return;
  // Size and component are read afresh on each turn because a callback may add or remove
  // components.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    auto* target = dynamic_cast<PointerTarget*>(node->Components()[i].get());
    if (!target || !target->IsLive()) continue;
    // The call is made on a copy, so a callback that replaces or clears its own slot does not
    // destroy the function being run.
    PointerTarget::Callback callback;
    switch (kind) {
      case Kind::Down: callback = target->onPointerDown; break;
      case Kind::Up: callback = target->onPointerUp; break;
      case Kind::BeginDrag: callback = target->onBeginDrag; break;
      case Kind::Drag: callback = target->onDrag; break;
      case Kind::EndDrag: callback = target->onEndDrag; break;
      case Kind::Click: callback = target->onClick; break;
    }
    if (callback) callback(event);
  }
}

PointerEvent PointerInput::MakeEvent(Vec2 delta, Node* current) const {
  PointerEvent e;
  e.position = position_;
  e.pressPosition = pressPosition_;
  e.delta = delta;
  e.dragging = dragging_;
  // Null when the press hit nothing or the hit node no longer exists.
  e.pressed = hit_.lock().get();
  e.current = current;
  return e;
}

static std::weak_ptr<Node> WeakOf(Node* node) { return node ? node->Weak() : std::weak_ptr<Node>{}; }

void PointerInput::PointerDown(Vec2 screen) {
  if (pressed_) Release(position_, false);  // the up of the last press never came
  position_ = pressPosition_ = screen;
  pressed_ = true;
  dragging_ = false;
  Node* hit = Raycast(screen);
  hit_ = WeakOf(hit);
  // Each target is found separately, so a button may take the click while a list above it in the
  // tree takes the drag.
  downTarget_ = WeakOf(HandlerFrom(hit, Kind::Down));
  upTarget_ = WeakOf(HandlerFrom(hit, Kind::Up));
  dragTarget_ = WeakOf(HandlerFrom(hit, Kind::Drag));
  clickTarget_ = WeakOf(HandlerFrom(hit, Kind::Click));
  if (auto down = downTarget_.lock()) Deliver(down.get(), Kind::Down, MakeEvent({}, hit));
}

void PointerInput::PointerMove(Vec2 screen) {
  Vec2 delta{screen.x - position_.x, screen.y - position_.y};
  position_ = screen;
  if (!pressed_) return;
  if (!dragging_) {
    float dx = screen.x - pressPosition_.x, dy = screen.y - pressPosition_.y;
    float d2 = dx * dx + dy * dy;
    float th = static_cast<float>(dragTH);
    // The d2 > 0 test matters when the threshold is 0: without it a move event with no movement
    // would begin a drag. With a threshold of 4, a move of (3, 3) gives 18 >= 16 and starts one.
    if (d2 > 0 && d2 >= th * th) {
      dragging_ = true;
      if (auto drag = dragTarget_.lock()) Deliver(drag.get(), Kind::BeginDrag, MakeEvent(delta, nullptr));
    }
  }
  // Checked anew instead of as an else branch, so the move that begins a drag also delivers Drag
  // with the same delta, unless a BeginDrag callback has ended the press.
  if (dragging_) {
    if (auto drag = dragTarget_.lock()) Deliver(drag.get(), Kind::Drag, MakeEvent(delta, nullptr));
  }
}

void PointerInput::PointerUp(Vec2 screen) {
  if (!pressed_) return;
  // A final position not yet reported goes through the move logic first, so a jump past the
  // threshold becomes a drag and rules out the click.
  if (screen.x != position_.x || screen.y != position_.y) PointerMove(screen);
  Release(screen, true);
}

void PointerInput::Cancel() {
  if (pressed_) Release(position_, false);
}

void PointerInput::Release(Vec2 screen, bool allowClick) {
  position_ = screen;
  Node* now = Raycast(screen);
  PointerEvent e = MakeEvent({}, now);
  // The locks keep the target nodes' memory alive until all closing events are sent, even if an
  // earlier callback drops them.
  auto up = upTarget_.lock();
  auto click = clickTarget_.lock();
  auto drag = dragTarget_.lock();
  bool dragged = dragging_;
  // Cleared before the callbacks, so a Cancel from inside one does not release the same press
  // again.
  pressed_ = false;
  releasedThisFrame_ = true;
  if (up) Deliver(up.get(), Kind::Up, e);
  // The pointer may have moved to another graphic, as long as the search upwards from there
  // reaches the same click node.
  if (allowClick && !dragged && click && HandlerFrom(now, Kind::Click) == click.get()) {
    Deliver(click.get(), Kind::Click, e);
  }
  if (dragged && drag) Deliver(drag.get(), Kind::EndDrag, e);
  ResetPress();
}

void PointerInput::ResetPress() {
  dragging_ = false;
  hit_.reset();
  downTarget_.reset();
  upTarget_.reset();
  dragTarget_.reset();
  clickTarget_.reset();
}

}  // namespace tessaly
