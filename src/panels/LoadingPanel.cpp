/*
 * Shows a spinner over a dimmed screen until the work is done. Open creates the panel if needed
 * and calls StartLoading, which may be repeated; EndLoading destroys the node, and OnDestroy then
 * gives back the key registration and Instance.
 */
#include "panels/LoadingPanel.h"

#include "panels/BackKeyHelper.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

LoadingPanel* LoadingPanel::Instance = nullptr;

namespace {
constexpr const char* kBackKeyName = "LoadingPanel";
}

Node* LoadingPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("LoadingPanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->AddComponent<Image>()->color = Rgba{0, 0, 0, 0.45f};
  Node* spinner = node->CreateChild("Spinner");
  spinner->SetSizeDelta({120, 120});
  Sprite picture = style.SpriteOf("Setting", "spinner");
  auto* image = spinner->AddComponent<Image>(picture);
  image->color = picture.Valid() ? Rgba{1, 1, 1, 1} : Rgba{1, 1, 1, 0.8f};
  image->raycastTarget = false;
  auto* panel = node->AddComponent<LoadingPanel>();
  panel->LoadingTranform = spinner;
  Instance = panel;
  return node;
}

LoadingPanel* LoadingPanel::Open() {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->TopCanvas());
  }
  if (Instance) Instance->StartLoading();
  return Instance;
}

void LoadingPanel::StartLoading() {
  // Registered once per panel; the handler does nothing, so the back key closes nothing meanwhile.
  if (BackKeyHelper* keys = BackKeyHelper::Init; keys && !registered_) {
    keys->Register(kBackKeyName, [](const std::string&) { return false; });
    registered_ = true;
  }
  // A repeated start keeps the running turn instead of adding a second one.
  if (spin_.IsActive()) return;
  spin_ = GetScene()
              .Tweens()
              .Rotate(LoadingTranform, -360, 1)
              .SetRelative()
              .SetEase(Ease::Linear)
              .SetLoops(-1, LoopType::Restart)
              .SetUpdate(true);
}

void LoadingPanel::EndLoading() {
  // The tween turns a child of this node, so it is ended before the node goes.
  spin_.Complete();
  GetNode().Destroy();
}

void LoadingPanel::OnDestroy() {
  // Unregisters only what this panel registered itself.
  if (registered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(kBackKeyName);
  registered_ = false;
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
