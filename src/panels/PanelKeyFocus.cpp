#include "panels/PanelKeyFocus.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/table/FocusRing.h"
#include "panels/PanelLayer.h"
#include "platform/PlatformEvent.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

PanelKeyFocus* PanelKeyFocus::Instance = nullptr;

namespace {
constexpr Rgba kFocusColour{0.45f, 0.82f, 1.0f, 1.0f};

// Which panel a button belongs to, as the order panels are drawn in: its canvas's sort order,
// then the place of its panel (the canvas root's child it lies under) among the panels there.
std::pair<int, int> DrawOrder(const Node* node) {
  const Node* panel = node;
  while (panel->Parent() && panel->Parent()->Parent()) panel = panel->Parent();
  const Canvas* canvas = node->GetCanvas();
  return {canvas ? canvas->SortOrder() : 0, panel->SiblingIndex()};
}

void Tap(Scene& scene, Vec2 at) {
  for (auto type : {PlatformEvent::Type::PointerDown, PlatformEvent::Type::PointerUp}) {
    PlatformEvent event;
    event.type = type;
    event.position = at;
    scene.HandleEvent(event);
  }
}
}  // namespace

PanelKeyFocus::PanelKeyFocus() = default;
PanelKeyFocus::~PanelKeyFocus() = default;

void PanelKeyFocus::Awake() {
  Instance = this;
  ring_ = std::make_unique<FocusRing>(PanelLayer::Instance->TopCanvas(), "PanelKeyFocus", kFocusColour);
  keyConnection_ = GetScene().onKey.Connect([this](const PlatformEvent& event) { OnKey(event); });
}

void PanelKeyFocus::OnDestroy() {
  GetScene().onKey.Disconnect(keyConnection_);
  if (Instance == this) Instance = nullptr;
}

std::string PanelKeyFocus::FocusedName() const { return used_ ? focused_ : std::string(); }

std::vector<PanelKeyFocus::Target> PanelKeyFocus::TopPanelTargets() const {
  std::vector<Target> targets;
  if (!PanelLayer::Instance) return targets;
  auto onScreen = PanelLayer::Instance->TargetsOnScreen();
  if (onScreen.empty()) return targets;
  std::pair<int, int> top{-1, -1};
  for (const auto& [name, node] : onScreen) top = std::max(top, DrawOrder(node));
  for (const auto& [name, node] : onScreen) {
    if (DrawOrder(node) == top) targets.push_back({name, node});
  }
  // Reading order on screen: rows from the top (a few pixels of slack), then left to right.
  std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
    const Vec2 pa = a.node->LocalToScreen({0, 0}), pb = b.node->LocalToScreen({0, 0});
    const int rowA = static_cast<int>(pa.y / 8), rowB = static_cast<int>(pb.y / 8);
    return std::tie(rowA, pa.x) < std::tie(rowB, pb.x);
  });
  return targets;
}

void PanelKeyFocus::OnKey(const PlatformEvent& event) {
  const std::vector<Target> targets = TopPanelTargets();
  if (targets.empty()) return;
  auto at = std::find_if(targets.begin(), targets.end(),
                         [this](const Target& t) { return t.name == focused_; });
  const bool forward = (event.key == "Tab" && !event.shift) || event.key == "Right" || event.key == "Down";
  const bool back = (event.key == "Tab" && event.shift) || event.key == "Left" || event.key == "Up";
  const auto count = static_cast<long>(targets.size());
  if (forward || back) {
    // The first key shows the focus on the first button; later ones move it round.
    long index = at == targets.end() || !used_ ? 0 : (at - targets.begin() + (forward ? 1 : -1) + count) % count;
    focused_ = targets[static_cast<std::size_t>(index)].name;
    used_ = true;
  } else if ((event.key == "Enter" || event.key == "Space") && used_ && at != targets.end()) {
    Tap(GetScene(), at->node->LocalToScreen({0, 0}));
  } else {
    return;
  }
  Refresh();
}

// Panels pop in and turn with the window: the ring follows its button every frame.
void PanelKeyFocus::Update(float) { Refresh(); }

void PanelKeyFocus::Refresh() {
  Node* node = used_ && PanelLayer::Instance ? PanelLayer::Instance->FindTarget(focused_) : nullptr;
  const std::vector<Target> targets = node ? TopPanelTargets() : std::vector<Target>{};
  if (!node || std::none_of(targets.begin(), targets.end(), [node](const Target& t) { return t.node == node; })) {
    ring_->Hide();
    return;
  }
  Node* canvas = PanelLayer::Instance->TopCanvas();
  const RectF rect = node->LocalRect();
  const Vec2 low = canvas->ScreenToLocal(node->LocalToScreen({rect.x, rect.y}));
  const Vec2 high = canvas->ScreenToLocal(node->LocalToScreen({rect.x + rect.w, rect.y + rect.h}));
  ring_->Surround((low.x + high.x) / 2, (low.y + high.y) / 2, std::abs(high.x - low.x),
                  std::abs(high.y - low.y), 6);
}

}  // namespace tessaly
