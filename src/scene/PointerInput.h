#pragma once
// Turns the platform's pointer events into target callbacks: finds the topmost touch target
// (canvases from the highest sort order down, children before their parent, later siblings
// first; only active nodes and raycast-target graphics), tracks press, drag and click.
// A full-screen raycast-target image with no callbacks swallows touches.

#include <memory>

#include "platform/Geometry.h"
#include "scene/PointerEvent.h"

namespace tessaly {

class Node;
class PointerTarget;
class Scene;

class PointerInput {
 public:
  enum class Kind { Down, Up, BeginDrag, Drag, EndDrag, Click };

  explicit PointerInput(Scene& scene) : scene_(scene) {}

  // Drag threshold in pixels for a screen density: (int)(6 × dpi) / 210 in whole numbers.
  static int DragThresholdFor(float dpi);
  // Sets dragTH from the screen's dots per inch (done by the frame loop at start-up); a
  // missing or absurd density is logged and counts as 160 dpi.
  void DPICorrect(float screenDpi);
  int dragTH = 10;

  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  // Ends a press in progress as a release without a click (focus lost).
  void Cancel();
  // Called by the frame loop at the start of each frame.
  void BeginFrame() { releasedThisFrame_ = false; }

  // Node of the topmost touch-target graphic under a screen point, or nullptr.
  Node* Raycast(Vec2 screen) const;
  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }
  bool ReleasedThisFrame() const { return releasedThisFrame_; }
  Vec2 Position() const { return position_; }

 private:
  Scene& scene_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool releasedThisFrame_ = false;
  Vec2 position_;
  Vec2 pressPosition_;
  std::weak_ptr<Node> hit_;
  std::weak_ptr<Node> downTarget_, upTarget_, dragTarget_, clickTarget_;

  static Node* HandlerFrom(Node* node, Kind kind);
  static bool Handles(const PointerTarget& target, Kind kind);
  static void Deliver(Node* node, Kind kind, const PointerEvent& event);
  PointerEvent MakeEvent(Vec2 delta, Node* current) const;
  void Release(Vec2 screen, bool allowClick);
  void ResetPress();
};

}  // namespace tessaly
