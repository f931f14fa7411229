/*
 * Builds tweens, most of them from getter and setter closures, and advances them frame by frame.
 * The creating calls put a core into pending_ and return a handle that shares it; Update moves
 * pending_ into active_, advances the live cores on their chosen clock and then drops the dead
 * ones. Killing only changes the core's state, so it stays in its list until an Update sweeps it
 * out. Cores owned by a sequence are neither advanced nor kept here. The closures hold raw node
 * and component pointers, so KillLinkedTo has to run when a node is destroyed.
 */
#include "scene/TweenManager.h"

#include <algorithm>

#include "scene/CanvasGroup.h"
#include "scene/Graphic.h"
#include "scene/Node.h"
#include "scene/PathTween.h"
#include "scene/SequenceCore.h"
#include "scene/ValueTween.h"

namespace tessaly {

namespace {

// Callers write N out because it cannot be deduced from a lambda passed as a std::function. The
// start value is not read here: get is only stored.
template <int N>
std::shared_ptr<ValueTween<N>> MakeValue(std::function<std::array<float, N>()> get,
                                         std::function<void(const std::array<float, N>&)> set,
                                         std::array<float, N> end, float duration) {
  auto t = std::make_shared<ValueTween<N>>();
  t->get = std::move(get);
  t->set = std::move(set);
  t->end = end;
  t->duration = duration;
  return t;
}

using V1 = std::array<float, 1>;
using V2 = std::array<float, 2>;
using V3 = std::array<float, 3>;
using V4 = std::array<float, 4>;

// Converts to the base pointer before the address becomes a const void*. KillTweensOf(const
// Component*) compares that same address; casting a derived pointer straight to void could give
// another one if Component were not its first base.
const void* Key(const Component* c) { return c; }
const void* Key(const Node* n) { return n; }

}  // namespace

// The list and the returned handle share the core, so the tween plays on when the caller drops the
// handle. target is only an address to compare; link is what ties the tween to a node's life.
Tween TweenManager::Add(std::shared_ptr<TweenCore> core, const void* target, const Node* link) {
  core->target = target;
  if (link) core->links.push_back(link);
  pending_.push_back(core);
  return Tween(std::move(core));
}

Tween TweenManager::MoveLocal(Node* node, Vec3 to, float duration) {
  auto t = MakeValue<3>([node] { Vec3 p = node->LocalPosition(); return V3{p.x, p.y, p.z}; },
                        [node](const V3& v) { node->SetLocalPosition({v[0], v[1], v[2]}); },
                        {to.x, to.y, to.z}, duration);
  return Add(t, Key(node), node);
}

// The setter rereads the position at each step and replaces x alone, so MoveLocalX and MoveLocalY
// can run together on one node. MoveLocal writes all three axes and would overwrite either of
// them.
Tween TweenManager::MoveLocalX(Node* node, float x, float duration) {
  auto t = MakeValue<1>([node] { return V1{node->LocalPosition().x}; },
                        [node](const V1& v) {
                          Vec3 p = node->LocalPosition();
                          node->SetLocalPosition({v[0], p.y, p.z});
                        },
                        {x}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::MoveLocalY(Node* node, float y, float duration) {
  auto t = MakeValue<1>([node] { return V1{node->LocalPosition().y}; },
                        [node](const V1& v) {
                          Vec3 p = node->LocalPosition();
                          node->SetLocalPosition({p.x, v[0], p.z});
                        },
                        {y}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::Move(Node* node, Vec3 to, float duration) {
  auto t = MakeValue<3>([node] { Vec3 p = node->WorldPosition(); return V3{p.x, p.y, p.z}; },
                        [node](const V3& v) { node->SetWorldPosition({v[0], v[1], v[2]}); },
                        {to.x, to.y, to.z}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::MoveAnchored(Node* node, Vec2 to, float duration) {
  auto t = MakeValue<2>([node] { Vec2 p = node->AnchoredPosition(); return V2{p.x, p.y}; },
                        [node](const V2& v) { node->SetAnchoredPosition({v[0], v[1]}); },
                        {to.x, to.y}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::Scale(Node* node, Vec3 to, float duration) {
  auto t = MakeValue<3>([node] { Vec3 s = node->LocalScale(); return V3{s.x, s.y, s.z}; },
                        [node](const V3& v) { node->SetLocalScale({v[0], v[1], v[2]}); },
                        {to.x, to.y, to.z}, duration);
  return Add(t, Key(node), node);
}

// Brings z to the same value too, since it goes through the three-axis version.
Tween TweenManager::Scale(Node* node, float uniform, float duration) {
  return Scale(node, Vec3{uniform, uniform, uniform}, duration);
}

// Rereads the scale at each step as MoveLocalX does the position, so a ScaleY on the same node
// keeps its effect.
Tween TweenManager::ScaleX(Node* node, float x, float duration) {
  auto t = MakeValue<1>([node] { return V1{node->LocalScale().x}; },
                        [node](const V1& v) {
                          Vec3 s = node->LocalScale();
                          node->SetLocalScale({v[0], s.y, s.z});
                        },
                        {x}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::ScaleY(Node* node, float y, float duration) {
  auto t = MakeValue<1>([node] { return V1{node->LocalScale().y}; },
                        [node](const V1& v) {
                          Vec3 s = node->LocalScale();
                          node->SetLocalScale({s.x, v[0], s.z});
                        },
                        {y}, duration);
  return Add(t, Key(node), node);
}

// The angle is not wrapped to the shorter way round: from a reading of 350 to a target of 10 it
// turns back through 340 degrees, not on through 20.
Tween TweenManager::Rotate(Node* node, float zDegrees, float duration) {
  auto t = MakeValue<1>([node] { return V1{node->Rotation()}; },
                        [node](const V1& v) { node->SetRotation(v[0]); }, {zDegrees}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::RotateEuler(Node* node, Vec3 to, float duration) {
  auto t = MakeValue<3>([node] { Vec3 e = node->LocalEulerAngles(); return V3{e.x, e.y, e.z}; },
                        [node](const V3& v) { node->SetLocalEulerAngles({v[0], v[1], v[2]}); },
                        {to.x, to.y, to.z}, duration);
  return Add(t, Key(node), node);
}

Tween TweenManager::SizeDelta(Node* node, Vec2 to, float duration) {
  auto t = MakeValue<2>([node] { Vec2 s = node->SizeDelta(); return V2{s.x, s.y}; },
                        [node](const V2& v) { node->SetSizeDelta({v[0], v[1]}); },
                        {to.x, to.y}, duration);
  return Add(t, Key(node), node);
}

// The target is the graphic but the link is its node: KillTweensOf(node) leaves the fade running,
// while destroying the node ends it through KillLinkedTo.
Tween TweenManager::Fade(Graphic* graphic, float alpha, float duration) {
  auto t = MakeValue<1>([graphic] { return V1{graphic->color.a}; },
                        [graphic](const V1& v) { graphic->color.a = v[0]; }, {alpha}, duration);
  return Add(t, Key(graphic), &graphic->GetNode());
}

Tween TweenManager::Fade(CanvasGroup* group, float alpha, float duration) {
  auto t = MakeValue<1>([group] { return V1{group->alpha}; },
                        [group](const V1& v) { group->alpha = v[0]; }, {alpha}, duration);
  return Add(t, Key(group), &group->GetNode());
}

// Writes alpha as well, so if a Fade runs on the same graphic, whichever tween was created later
// sets the alpha that remains after each frame.
Tween TweenManager::ColorTo(Graphic* graphic, Rgba to, float duration) {
  auto t = MakeValue<4>(
      [graphic] { Rgba c = graphic->color; return V4{c.r, c.g, c.b, c.a}; },
      [graphic](const V4& v) { graphic->color = {v[0], v[1], v[2], v[3]}; },
      {to.r, to.g, to.b, to.a}, duration);
  return Add(t, Key(graphic), &graphic->GetNode());
}

// Has neither target nor link, so KillTweensOf and KillLinkedTo pass it by until the caller adds
// them with SetTarget and SetLink. Whatever the two functions capture must outlive the tween.
Tween TweenManager::Float(std::function<float()> getter, std::function<void(float)> setter,
                          float to, float duration) {
  auto t = MakeValue<1>([g = std::move(getter)] { return V1{g()}; },
                        [s = std::move(setter)](const V1& v) { s(v[0]); }, {to}, duration);
  return Add(t, nullptr, nullptr);
}

Tween TweenManager::Path(Node* node, std::vector<Vec3> points, float duration, PathType type,
                         bool world) {
  auto t = std::make_shared<PathTween>(node, std::move(points), type, world);
  t->duration = duration;
  return Add(t, Key(node), node);
}

// Queued directly instead of through Add, which would return a plain Tween; no target or link is
// set here.
Sequence TweenManager::CreateSequence() {
  auto core = std::make_shared<SequenceCore>();
  pending_.push_back(core);
  return Sequence(core);
}

// Visits active_ before pending_, which is creation order. f must not create tweens or run
// callbacks that might: a push_back into pending_ during the loop would invalidate its iterators.
// The kill methods therefore collect first and act afterwards.
template <class F>
void TweenManager::ForEachLive(F&& f) const {
  for (const auto& c : active_) {
    if (c->alive && !c->nested) f(c);
  }
  for (const auto& c : pending_) {
    if (c->alive && !c->nested) f(c);
  }
}

int TweenManager::KillTweensOf(const Node* node, bool complete) {
  // The cast picks the const void* overload; without it this method would call itself for ever.
  return KillTweensOf(static_cast<const void*>(node), complete);
}

int TweenManager::KillTweensOf(const Component* component, bool complete) {
  return KillTweensOf(static_cast<const void*>(component), complete);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
  // Null is also the target of Float tweens, so without this check a null argument would kill them
  // all.
  if (!target) return 0;
  // Holds shared pointers, so the cores survive whatever the completions do. A completion may kill
  // a later entry; Finish then returns at once, and the entry still counts in the result.
  std::vector<std::shared_ptr<TweenCore>> found;
  ForEachLive([&](const std::shared_ptr<TweenCore>& c) {
    if (c->target == target) found.push_back(c);
  });
  // Completions may start new tweens; those are not touched.
  for (auto& c : found) {
    if (complete) {
      c->Finish();
    } else {
      c->Kill();
    }
  }
  return static_cast<int>(found.size());
}

// Paused tweens, those still in their delay and those waiting in pending_ all count, as they are
// alive.
bool TweenManager::IsTweening(const void* target) const {
  bool any = false;
  ForEachLive([&](const std::shared_ptr<TweenCore>& c) { any = any || c->target == target; });
  return any;
}

// Works on a snapshot as KillTweensOf does, so tweens started by a completion survive the call.
void TweenManager::KillAll(bool complete) {
  std::vector<std::shared_ptr<TweenCore>> found;
  ForEachLive([&](const std::shared_ptr<TweenCore>& c) { found.push_back(c); });
  for (auto& c : found) {
    if (complete) {
      c->Finish();
    } else {
      c->Kill();
    }
  }
}

// Does not use ForEachLive, because nested tweens still in the lists must be checked too. Kill
// only clears alive and runs no callback, so looping over the lists directly cannot disturb them.
void TweenManager::KillLinkedTo(const Node* node) {
  auto kill = [node](const std::shared_ptr<TweenCore>& c) {
    if (c->alive && std::find(c->links.begin(), c->links.end(), node) != c->links.end()) c->Kill();
  };
  for (const auto& c : active_) kill(c);
  for (const auto& c : pending_) kill(c);
}

void TweenManager::Update(float dt, float unscaledDt) {
  for (auto& c : pending_) active_.push_back(std::move(c));
  pending_.clear();
  // Tweens created by callbacks during the loop go into pending_, so active_ keeps its size and
  // they wait for the next Update.
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> core = active_[i];
    // Checked at each step, because a callback earlier in the same frame may have killed this
    // tween or put it into a sequence.
    if (core->alive && !core->nested) core->Advance(core->unscaled ? unscaledDt : dt);
  }
  // Runs after the loop so that indexes stay valid while tweens advance. The remaining ones keep
  // their order, and a dropped core lives on while a handle or sequence holds it.
  std::erase_if(active_, [](const auto& c) { return !c->alive || c->nested; });
}

int TweenManager::ActiveCount() const {
  int n = 0;
  ForEachLive([&](const std::shared_ptr<TweenCore>&) { ++n; });
  return n;
}

}  // namespace tessaly
