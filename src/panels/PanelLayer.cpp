/*
 * Keeps the shared canvases and the name-keyed tables through which panels are built, opened and
 * found. Panels register templates, openers and button names; callers then reach them by string,
 * and an unknown path or panel name ends in a log line. Buttons are held weakly, so those of a
 * destroyed panel drop out of the lookups by themselves. Update readies registered pictures step
 * by step, frame after frame.
 */
#include "panels/PanelLayer.h"

#include "language/LanguageService.h"
#include "panels/BackKeyHelper.h"
#include "panels/PanelKeyFocus.h"
#include "panels/PanelPopupHelper.h"
#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

PanelLayer* PanelLayer::Instance = nullptr;

PanelLayer* PanelLayer::Create(Scene& scene) {
  Node* root = scene.CreateRoot("Panels");
  // The layer must come before PanelKeyFocus, whose Awake takes its ring's canvas from
  // PanelLayer::Instance.
  auto* layer = root->AddComponent<PanelLayer>();
  root->AddComponent<BackKeyHelper>();
  root->AddComponent<PanelPopupHelper>();
  root->AddComponent<PanelKeyFocus>();
  return layer;
}

void PanelLayer::Awake() {
  Instance = this;
  Scene& scene = GetScene();
  uiParent_ = scene.CreateCanvas("UiParent", Canvas::kPortraitReference, UiSortOrder);
  topLevel_ = scene.CreateCanvas("PopupLayer", Canvas::kPortraitReference, TopLevelSortOrder);
  topCanvas_ = scene.CreateCanvas("TopCanvas", Canvas::kPortraitReference, TopSortOrder);
  // Read once here, so a later language change leaves these canvases as they are.
  mirrored_ = LanguageService::Instance().Language().RightToLeft();
  if (mirrored_) {
    for (Node* canvas : {uiParent_, topLevel_, topCanvas_}) canvas->SetLocalScale({-1, 1, 1});
  }
}

void PanelLayer::OnDestroy() {
  for (Node* canvas : {uiParent_, topLevel_, topCanvas_}) canvas->Destroy();
  if (Instance == this) Instance = nullptr;
}

void PanelLayer::RegisterTemplate(const std::string& path, Builder builder, ScaledPictures scaled) {
  templates_[path] = std::move(builder);
  if (scaled) picturesAhead_.Add(std::move(scaled));
}

void PanelLayer::Update(float) { picturesAhead_.Step(GetScene()); }

Node* PanelLayer::CreateFromTemplate(const std::string& path, Node* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end() || !it->second) {
    Log("no panel template at " + path);
    return nullptr;
  }
  return it->second(parent ? parent : topLevel_);
}

void PanelLayer::SetOpener(const std::string& panelName, Opener opener) {
  openers_[panelName] = std::move(opener);
}

void PanelLayer::Open(const std::string& panelName, PanelFromSource from) {
  auto it = openers_.find(panelName);
  if (it == openers_.end() || !it->second) {
    Log(panelName + " is not in this version of the game yet");
    return;
  }
  it->second(from);
}

void PanelLayer::NameTarget(const std::string& name, Node* node) {
  // A null node leaves an entry that FindTarget treats as gone; naming again replaces the earlier
  // button.
  targets_[name] = node ? node->Weak() : std::weak_ptr<Node>{};
}

void PanelLayer::SetTargetReveal(const std::string& name, std::function<void()> reveal) {
  reveals_[name] = std::move(reveal);
}

void PanelLayer::RevealTarget(const std::string& name) const {
  auto it = reveals_.find(name);
  // The callback stays in the table after its panel is gone, so it runs only while its button can
  // still be found.
  if (it != reveals_.end() && it->second && FindTarget(name)) it->second();
}

Node* PanelLayer::FindTarget(const std::string& name) const {
  auto it = targets_.find(name);
  if (it == targets_.end()) return nullptr;
  auto node = it->second.lock();
  // Being active is what counts, not position: a button scrolled out of view is still found. The
  // returned pointer does not keep the node alive, so look it up again instead of storing it.
  if (!node || node->IsDestroying() || !node->ActiveInHierarchy()) return nullptr;
  return node.get();
}

std::vector<std::pair<std::string, Node*>> PanelLayer::TargetsOnScreen() const {
  std::vector<std::pair<std::string, Node*>> onScreen;
  for (const auto& entry : targets_) {
    if (Node* node = FindTarget(entry.first)) onScreen.emplace_back(entry.first, node);
  }
  return onScreen;
}

std::vector<std::string> PanelLayer::Screens() const {
  std::vector<std::string> screens;
  if (!BackKeyHelper::Init) return screens;
  const auto& stack = BackKeyHelper::Init->PanelStack;
  // The stack's last entry is the top panel, hence the reverse walk.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->Key != "NewGamePage") screens.push_back(it->Key);
  }
  return screens;
}

}  // namespace tessaly
