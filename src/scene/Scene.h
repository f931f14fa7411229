#pragma once
// The 2D engine's world and its frame loop. RunFrame does, in order: input (pointer routing;
// back, resize, pause, resume and quit to the signals), Update of live components, routines,
// tweens, deferred destruction, drawing (when the platform wants it), the routines waiting
// for the end of the frame, then the platform's EndFrame. The phases are public so tests can
// step a frame without a platform. Destroy the scene before the platform it drew with.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/PlatformEvent.h"
#include "scene/Affine2.h"
#include "scene/PointerInput.h"
#include "scene/RoutineScheduler.h"
#include "scene/SceneTime.h"
#include "scene/Signal.h"
#include "scene/TweenManager.h"

namespace tessaly {

class Canvas;
class Component;
class Node;
class Platform;
class Renderer;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A root node that does not draw by itself (holders, managers).
  Node* CreateRoot(std::string name);
  // A root node with a Canvas and a rectangle filling the screen.
  Node* CreateCanvas(std::string name, Vec2 referenceSize, int sortOrder);
  const std::vector<std::shared_ptr<Node>>& Roots() const { return roots_; }
  // A root by name, or a path "Root/Child/..."; else the first node of that name anywhere.
  Node* FindNode(std::string_view pathOrName) const;
  // Root canvases in draw order (ascending sort order).
  std::vector<Canvas*> CanvasesInDrawOrder() const;

  void SetScreenSize(SizeI pixels) { screen_ = pixels; }
  SizeI ScreenSize() const { return screen_; }

  SceneTime& Time() { return time_; }
  const SceneTime& Time() const { return time_; }
  TweenManager& Tweens() { return tweens_; }
  PointerInput& Input() { return input_; }
  RoutineScheduler& Routines() { return routines_; }

  Signal<> onBack;
  // A key other than the back key (the event's key name and modifiers).
  Signal<const PlatformEvent&> onKey;
  Signal<const std::string&> onText;  // typed text (PlatformEvent::Type::Text)
  Signal<SizeI> onResized;
  Signal<> onPaused;
  Signal<> onResumed;
  Signal<> onQuit;
  bool QuitRequested() const { return quitRequested_; }
  // The game ends itself (the back key on the bare table): as a Quit event from the platform.
  void RequestQuit();

  // One whole frame on the platform.
  void RunFrame(Platform& platform);

  // The phases of a frame.
  void BeginFrame(double realDelta);
  void HandleEvent(const PlatformEvent& event);
  void UpdatePhase();  // components, routines, tweens, deferred destruction
  void Render(Renderer& renderer);  // one whole frame, between the renderer's StartFrame and FinishFrame
  // Draws the node's children where they stand on screen, drawn or not (for a picture of them).
  void DrawChildren(Node& node, Renderer& renderer);
  // Draws `count` of the node's children from `first` on, with the node at that screen matrix.
  void DrawChildren(Node& node, Renderer& renderer, const Affine2& world, std::size_t first, std::size_t count);
  void EndOfFramePhase();
  // BeginFrame + UpdatePhase + EndOfFramePhase, without drawing.
  void Step(double realDelta);

  // The renderer the scene draws with, known from the first frame (texts measure themselves
  // and release their pictures through it).
  Renderer* LastRenderer() const { return renderer_; }

 private:
  friend class Node;
  friend class Component;

  std::vector<std::shared_ptr<Node>> roots_;
  std::vector<Component*> updatables_;
  std::vector<std::weak_ptr<Node>> pendingDestroy_;
  SceneTime time_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  PointerInput input_;
  SizeI screen_{720, 1280};
  Renderer* renderer_ = nullptr;
  bool started_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;

  void RunUpdates();
  void RunDestruction();
  void Unregister(Component* component);
  void QueueDestroy(Node& node);
  void DrawNode(Node& node, Renderer& renderer, const Canvas& canvas, const Affine2& parentWorld,
                float alpha, const RectI* clip);
};

}  // namespace tessaly
