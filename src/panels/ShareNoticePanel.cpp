/*
 * Shows a one-line notice that holds for a moment and then fades out. Build makes the item
 * inactive and records the panel in Instance; Show picks the wording and hands it to ShowText,
 * which restarts the timing on every call. The item's active flag is the only state, so Showing
 * stays true until the fade has completed.
 */
#include "panels/ShareNoticePanel.h"

#include "panels/PageParts.h"
#include "panels/PanelStyle.h"
#include "scene/CanvasGroup.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

ShareNoticePanel* ShareNoticePanel::Instance = nullptr;

ShareNoticePanel* ShareNoticePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("ShareNoticePanel");
  auto* panel = node->AddComponent<ShareNoticePanel>();
  panel->Item = node->CreateChild("Item");
  panel->Item->SetSizeDelta({560, 110});
  panel->Item->SetLocalPosition({0, -360, 0});
  auto* plate = panel->Item->AddComponent<Image>();
  plate->color = {0.08f, 0.10f, 0.14f, 0.88f};
  plate->raycastTarget = false;
  panel->GroupControl = panel->Item->AddComponent<CanvasGroup>();
  panel->ShareStatusText = PageParts::Label(panel->Item, "ShareStatus", "", {0, 0}, {520, 80}, 32, style.font, {1, 1, 1, 1});
  panel->Item->SetActive(false);
  Instance = panel;
  return panel;
}

void ShareNoticePanel::Show(bool success) {
  ShowText(success ? PageParts::Ui("StyleSetting.ShareSuccess", "Thanks for sharing!")
                   : PageParts::Ui("StyleSetting.ShareFailed", "Sharing was cancelled."));
}

void ShareNoticePanel::ShowText(const std::string& text) {
  ShareStatusText->SetText(text);
  // A fade left from an earlier notice has to stop before the opacity is restored; otherwise it
  // would go on dimming the new text and its completion would hide the item too early.
  fade_.Kill();
  GroupControl->alpha = alpha;
  Item->SetActive(true);
  GetNode().SetAsLastSibling();
  fade_ = GetScene().Tweens().Fade(GroupControl, 0, alpha).SetDelay(HoldSeconds).SetEase(Ease::Linear)
              .SetLink(Item).OnComplete([this] {
                GroupControl->alpha = 0;
                Item->SetActive(false);
              });
}

bool ShareNoticePanel::Showing() const { return Item->ActiveSelf(); }

void ShareNoticePanel::OnDestroy() {
  fade_.Kill();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
