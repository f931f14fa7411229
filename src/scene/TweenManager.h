#pragma once
// Creates and plays the scene's tweens. A tween is first advanced in the first tween step of
// a frame that starts after it was created, in creation order; completions run in the order
// the tweens end. Node tweens die without completing when their node is destroyed.

#include <functional>
#include <memory>
#include <vector>

#include "scene/Rgba.h"
#include "scene/Sequence.h"
#include "scene/Tween.h"
#include "scene/Vec3.h"

namespace tessaly {

class CanvasGroup;
class Component;
class Graphic;
class Node;

enum class PathType { Linear, CatmullRom };

class TweenManager {
 public:
  Tween MoveLocal(Node* node, Vec3 to, float duration);
  Tween MoveLocalX(Node* node, float x, float duration);
  Tween MoveLocalY(Node* node, float y, float duration);
  // World position in canvas units.
  Tween Move(Node* node, Vec3 to, float duration);
  Tween MoveAnchored(Node* node, Vec2 to, float duration);
  Tween Scale(Node* node, Vec3 to, float duration);
  Tween Scale(Node* node, float uniform, float duration);
  Tween ScaleX(Node* node, float x, float duration);
  Tween ScaleY(Node* node, float y, float duration);
  // z angle in degrees; angles interpolate as plain numbers (0 → 360 is one full turn).
  Tween Rotate(Node* node, float zDegrees, float duration);
  Tween RotateEuler(Node* node, Vec3 to, float duration);
  Tween SizeDelta(Node* node, Vec2 to, float duration);
  Tween Fade(Graphic* graphic, float alpha, float duration);
  Tween Fade(CanvasGroup* group, float alpha, float duration);
  Tween ColorTo(Graphic* graphic, Rgba to, float duration);
  // Any float through a getter and a setter; link it to a node if the setter touches one.
  Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration);
  // Through the points (local positions, or world with world = true) starting from where the
  // node is when the tween starts; constant speed along the path.
  Tween Path(Node* node, std::vector<Vec3> points, float duration,
             PathType type = PathType::Linear, bool world = false);
  Sequence CreateSequence();

  // Kills the tweens whose target is the node (its own transform tweens), or the component
  // (an image's fade), completing them when asked. Returns how many.
  int KillTweensOf(const Node* node, bool complete = false);
  int KillTweensOf(const Component* component, bool complete = false);
  int KillTweensOf(const void* target, bool complete = false);
  bool IsTweening(const void* target) const;
  void KillAll(bool complete = false);
  // Destruction of a node: its linked tweens (and sequences holding them) die quietly.
  void KillLinkedTo(const Node* node);

  // One frame: scaled tweens advance by dt, unscaled ones by unscaledDt.
  void Update(float dt, float unscaledDt);
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> active_;
  std::vector<std::shared_ptr<TweenCore>> pending_;

  Tween Add(std::shared_ptr<TweenCore> core, const void* target, const Node* link);
  template <class F>
  void ForEachLive(F&& f) const;
};

}  // namespace tessaly
