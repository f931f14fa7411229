/*
 * RunFrame drives one frame in a fixed order: clock, platform events, updates, drawing if wanted,
 * then end-of-frame work; Step does the same without platform, events or drawing. Nodes are not
 * destroyed where the request is made but queued, and RunDestruction handles them after the update
 * phase and again at the end of the frame. Components that unregister leave a null slot in
 * updatables_, swept later, so running loops keep their indexes. Drawing walks each canvas tree
 * from parent to children, passing transform, alpha and clip down.
 */
#include "scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/DrawContext.h"
#include "scene/Graphic.h"
#include "scene/Node.h"

namespace tessaly {

Scene::Scene() : routines_(time_), input_(*this) {}

Scene::~Scene() {
  tearingDown_ = true;
  // Routines and tweens end before the nodes do, so none of them is left to act on a node being
  // destroyed.
  routines_.StopAll();
  tweens_.KillAll(false);
  // Destruction walks a copy, so the loop holds even if callbacks change roots_, and the nodes
  // stay allocated until both lists are cleared.
  std::vector<std::shared_ptr<Node>> roots = roots_;
  for (auto& root : roots) root->DestroyNow();
  roots_.clear();
  roots.clear();
  updatables_.clear();
}

Node* Scene::CreateRoot(std::string name) {
  auto node = std::make_shared<Node>(*this, std::move(name));
  Node* raw = node.get();
  roots_.push_back(std::move(node));
  return raw;
}

Node* Scene::CreateCanvas(std::string name, Vec2 referenceSize, int sortOrder) {
  Node* root = CreateRoot(std::move(name));
  root->Layout();
  root->AddComponent<Canvas>(referenceSize, sortOrder);
  return root;
}

// For "Hud/Score" each root named Hud is tried in turn until one has Score below it. A name
// without a slash matches a root first, then a descendant of some root.
Node* Scene::FindNode(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  if (slash != std::string_view::npos) return nullptr;
  for (const auto& root : roots_) {
    if (Node* found = root->FindDescendant(path)) return found;
  }
  return nullptr;
}

std::vector<Canvas*> Scene::CanvasesInDrawOrder() const {
  std::vector<Canvas*> canvases;
  for (const auto& root : roots_) {
    if (root->ownCanvas_) canvases.push_back(root->ownCanvas_);
  }
  // Stable, so canvases with equal sort order keep the order of their roots, and drawing and
  // pointer search agree on which is on top.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

void Scene::RunFrame(Platform& platform) {
  if (!started_) {
    started_ = true;
    screen_ = platform.ScreenSize();
    input_.DPICorrect(platform.ScreenDpi());
    // Texts can be measured before the first drawn frame (a headless run draws only for
    // screenshots), so layouts that follow a text's size are right in every frame.
    renderer_ = &platform.GetRenderer();
  }
  BeginFrame(platform.FrameDeltaSeconds());
  platform.Web().Poll();
  PlatformEvent event;
  while (platform.PollEvent(event)) HandleEvent(event);
  UpdatePhase();
  if (platform.WantsRender()) Render(platform.GetRenderer());
  // Runs whether or not the frame was drawn, so routines waiting for the end of the frame also go
  // on when rendering is skipped.
  EndOfFramePhase();
  platform.EndFrame();
}

void Scene::BeginFrame(double realDelta) {
  time_.Advance(realDelta);
  // Clears the released flag before events are handled, so a release in this frame stays visible
  // to its updates.
  input_.BeginFrame();
}

void Scene::HandleEvent(const PlatformEvent& event) {
  using Type = PlatformEvent::Type;
  switch (event.type) {
    case Type::PointerDown: input_.PointerDown(event.position); break;
    case Type::PointerMove: input_.PointerMove(event.position); break;
    case Type::PointerUp: input_.PointerUp(event.position); break;
    case Type::Back: onBack.Emit(); break;
    case Type::Key: onKey.Emit(event); break;
    case Type::Text: onText.Emit(event.text); break;
    case Type::Resized:
      // An empty size is dropped before it reaches screen_, and listeners are not told.
      if (event.size.width <= 0 || event.size.height <= 0) {
        Log("Ignoring a resize to " + std::to_string(event.size.width) + "x" +
            std::to_string(event.size.height));
        break;
      }
      screen_ = event.size;
      onResized.Emit(event.size);
      break;
    case Type::Paused:
      // The press is ended before onPaused, so its up and end-drag callbacks come before the pause
      // listeners.
      input_.Cancel();
      onPaused.Emit();
      break;
    case Type::Resumed: onResumed.Emit(); break;
    case Type::Quit: RequestQuit(); break;
  }
}

void Scene::RequestQuit() {
  // Repeated requests emit onQuit just once; the flag is set first, so a listener may call this
  // again.
  if (quitRequested_) return;
  quitRequested_ = true;
  onQuit.Emit();
}

void Scene::UpdatePhase() {
  // Routines see what the components changed in this frame, tweens see what both changed, and
  // destruction waits until all three are done with their nodes.
  RunUpdates();
  routines_.Tick();
  tweens_.Update(time_.DeltaTime(), time_.UnscaledDeltaTime());
  RunDestruction();
}

void Scene::EndOfFramePhase() {
  routines_.EndOfFrame();
  RunDestruction();
}

void Scene::Step(double realDelta) {
  BeginFrame(realDelta);
  UpdatePhase();
  EndOfFramePhase();
}

void Scene::RunUpdates() {
  float dt = time_.DeltaTime();
  size_t count = updatables_.size();  // components added now start next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = updatables_[i];
    // A slot is null when its component unregistered earlier, perhaps during this very loop.
    if (!c || !c->IsLive()) continue;
    // Start is put off to the component's first live update, so one that is not live yet gets it
    // later.
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have disabled or destroyed the component.
      if (!c->IsLive()) continue;
    }
    c->Update(dt);
  }
  std::erase(updatables_, nullptr);
}

void Scene::QueueDestroy(Node& node) { pendingDestroy_.push_back(node.Weak()); }

void Scene::RunDestruction() {
  // OnDestroy callbacks may destroy more; they are handled in the same pass.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    std::shared_ptr<Node> node = pendingDestroy_[i].lock();
    // The queue holds weak pointers, so a node freed since it was queued is skipped.
    if (!node) continue;
    node->DestroyNow();
    node->DetachFromParent();
  }
  pendingDestroy_.clear();
  std::erase(updatables_, nullptr);
}

void Scene::Unregister(Component* component) {
  auto it = std::find(updatables_.begin(), updatables_.end(), component);
  // Erasing here would shift later entries and make RunUpdates skip one or run past its count.
  if (it != updatables_.end()) *it = nullptr;
}

void Scene::Render(Renderer& renderer) {
  renderer_ = &renderer;
  renderer.StartFrame();
  renderer.Clear(Color{0, 0, 0, 255});
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    Node& root = canvas->GetNode();
    DrawNode(root, renderer, *canvas, Affine2{}, 1.0f, nullptr);
  }
  renderer.FinishFrame();
}

void Scene::DrawChildren(Node& node, Renderer& renderer) {
  DrawChildren(node, renderer, node.WorldMatrix(), 0, node.children_.size());
}

void Scene::DrawChildren(Node& node, Renderer& renderer, const Affine2& world, std::size_t first, std::size_t count) {
  const Canvas* canvas = node.GetCanvas();
  if (!canvas || !node.activeInHierarchy_) return;
  // Limits the range to the existing children; a first beyond them draws nothing.
  const std::size_t end = std::min(node.children_.size(), first + count);
  // Starts with full alpha and no clip, so groups and clipping of the node and its ancestors do
  // not carry over to children drawn this way.
  for (std::size_t i = first; i < end; ++i) DrawNode(*node.children_[i], renderer, *canvas, world, 1.0f, nullptr);
}

void Scene::DrawNode(Node& node, Renderer& renderer, const Canvas& canvas,
                     const Affine2& parentWorld, float alpha, const RectI* clip) {
  if (!node.activeInHierarchy_) return;
  // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 draws at 0.25. It is
  // passed by value, so siblings are not affected.
  if (node.group_ && node.group_->Enabled()) alpha *= node.group_->alpha;
  if (alpha <= 0) return;
  DrawContext context{renderer, canvas, parentWorld * node.LocalMatrix(), alpha};
  // Drawn before the node's own clip is set, so clipping cuts the children but not this graphic.
  if (node.graphic_ && node.graphic_->Enabled()) node.graphic_->Draw(context);
  if (node.children_.empty() || !node.drawChildren_) return;

  RectI own;
  const RectI* childClip = clip;
  if (node.clipChildren_) {
    RectF b = context.ScreenBounds(node.LocalRect());
    // Rounded outwards so that partly covered pixels stay visible: x 10.4 with width 20.2 becomes
    // 10 to 31.
    int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    int x1 = static_cast<int>(std::ceil(b.x + b.w)), y1 = static_cast<int>(std::ceil(b.y + b.h));
    // A nested clip can shrink the area but not extend it beyond the one around it.
    if (clip) {
      x0 = std::max(x0, clip->x);
      y0 = std::max(y0, clip->y);
      x1 = std::min(x1, clip->x + clip->w);
      y1 = std::min(y1, clip->y + clip->h);
    }
    // Rectangles that do not overlap would give a negative size; it becomes 0.
    own = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    childClip = &own;
    renderer.SetClipRect(&own);
  }
  for (size_t i = 0; i < node.children_.size(); ++i) {
    DrawNode(*node.children_[i], renderer, canvas, context.world, alpha, childClip);
  }
  // Puts back the clip that applied on entry, null for none, before the next sibling is drawn.
  if (node.clipChildren_) renderer.SetClipRect(clip);
}

}  // namespace tessaly
