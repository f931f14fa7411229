#pragma once
// A scene object: name, local position/scale/rotation, active flag, ordered children (the
// sibling order is the draw order, later on top), optional UI rectangle, components and
// routines. Coordinates are canvas units with y growing upwards. Nodes are created by the
// Scene or by a parent node and owned by their parent; Destroy() removes one at the end of
// the frame.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "scene/Affine2.h"
#include "scene/Component.h"
#include "scene/RectLayout.h"
#include "scene/Routine.h"
#include "scene/RoutineHandle.h"
#include "scene/Vec3.h"

namespace tessaly {

class Canvas;
class CanvasGroup;
class Graphic;
class PointerInput;
class Scene;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node(Scene& scene, std::string name);  // use Scene::CreateRoot or CreateChild
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& GetScene() const { return scene_; }
  // A weak reference that expires when the node is freed.
  std::weak_ptr<Node> Weak() { return weak_from_this(); }

  // --- hierarchy ---
  Node* Parent() const { return parent_; }
  // New active child at the end of the draw order, local position (0, 0, 0).
  Node* CreateChild(std::string name);
  // Moves the node under `parent` (nullptr: a root) at the end of its children. With
  // keepWorldPosition the node stays where it is drawn (position, rotation and scale). The
  // parent it already has changes nothing, not even the draw order.
  void SetParent(Node* parent, bool keepWorldPosition = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by name, or by a path of names such as "Content/shadow".
  Node* Find(std::string_view path) const;
  // First node of that name in the subtree below (depth first), active or not.
  Node* FindDescendant(std::string_view name) const;
  bool IsChildOf(const Node* ancestor) const;
  // The root canvas above this node, nullptr when the root has none.
  Canvas* GetCanvas() const;

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Deactivating ends the routines of the whole subtree and calls OnDisable of its components.
  void SetActive(bool active);

  // --- lifetime ---
  // Destroys the node and its subtree at the end of the frame: routines end, tweens die
  // without completing, components get OnDisable and OnDestroy.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  // --- transform (local to the parent; for rect nodes the pivot's place) ---
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  // Euler angles in degrees; z turns in the drawing plane (counter-clockwise), x and y only
  // narrow the drawing as a turn about those axes would.
  Vec3 LocalEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 angles) { euler_ = angles; }
  float Rotation() const { return euler_.z; }
  void SetRotation(float zDegrees) { euler_.z = zDegrees; }
  // Position in canvas units (canvas centre at 0); z adds up the local z values.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;
  // Screen pixels (y down) to this node's local space and back, through its canvas.
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreen(Vec2 local) const;

  // --- UI rectangle ---
  bool HasRect() const { return rect_.has_value(); }
  // The rectangle's fields, added with defaults on first use (a 100×100 centred box at the
  // node's present local position).
  RectLayout& Layout();
  const RectLayout* LayoutIfAny() const { return rect_ ? &*rect_ : nullptr; }
  void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size);
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchoredPosition() const { return rect_ ? rect_->anchoredPosition : Vec2{}; }
  Vec2 SizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
  // Computed size; (0, 0) for a plain node, the canvas size for a canvas root.
  Vec2 RectSize() const;
  // Own rectangle in local space: x, y are its bottom-left corner (y up), w, h its size.
  RectF LocalRect() const;
  // Clips drawing and touches of the children to this node's rectangle (scroll lists).
  void SetClipChildren(bool clip) { clipChildren_ = clip; }
  bool ClipChildren() const { return clipChildren_; }
  // False: the children are not drawn (a picture of them stands in); they stay active.
  void SetDrawChildren(bool draw) { drawChildren_ = draw; }

  // --- components ---
  template <class T, class... Args>
    requires std::derived_from<T, Component>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // This node's or the nearest ancestor's.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
      if (T* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // This node's or the first in the subtree (depth first).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The node's Image or Text (one per node), nullptr when it draws nothing.
  Graphic* GetGraphic() const { return graphic_; }
  CanvasGroup* GetCanvasGroup() const { return group_; }

  // --- routines ---
  // Starts a routine owned by this node; it ends when the node is destroyed or deactivated.
  // On an inactive node nothing starts (logged) and the handle is not running.
  RoutineHandle StartRoutine(Routine routine);
  // Same for a callable returning a Routine (a lambda); the callable is kept alive while the
  // routine runs, so its captures stay valid.
  template <class F>
    requires std::invocable<F&> && std::same_as<std::invoke_result_t<F&>, Routine>
  RoutineHandle StartRoutine(F&& factory) {
    auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(factory));
    Routine routine = (*kept)();
    return StartRoutineKept(std::move(routine), std::move(kept));
  }
  void StopAllRoutines();

 private:
  friend class Scene;
  friend class PointerInput;

  Scene& scene_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;  // plain nodes; rect nodes keep only z here
  Vec3 scale_{1, 1, 1};
  Vec3 euler_;
  std::optional<RectLayout> rect_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool clipChildren_ = false;
  bool drawChildren_ = true;
  bool destroying_ = false;
  Canvas* ownCanvas_ = nullptr;  // set when this node carries a Canvas
  Graphic* graphic_ = nullptr;    // the node's one drawn component
  CanvasGroup* group_ = nullptr;

  void Attach(std::unique_ptr<Component> component);
  RoutineHandle StartRoutineKept(Routine routine, std::shared_ptr<void> keepAlive);
  void RefreshActiveInHierarchy();
  // Parent-space offset of the anchor reference point for a rect node.
  Vec2 AnchorReference() const;
  Vec2 ParentRectSize() const;
  Vec2 ParentPivotOffset() const;  // parent's rect bottom-left relative to its pivot
  Vec2 DrawScale() const;          // scale x/y narrowed by the x/y turns
  std::shared_ptr<Node> DetachFromParent();
  void Adopt(std::shared_ptr<Node> child, Node* parent);
  void DestroyNow();  // frees the subtree (scene's destruction step)
};

}  // namespace tessaly
