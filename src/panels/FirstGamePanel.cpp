/*
 * Puts up the welcome popup and makes closing it the start of the guided game. Open creates the
 * panel from its template when there is none and shows it; the button then notes in NeedGuide that
 * the rules are not wanted and goes on to HidePanel, which starts the game and destroys the node.
 * A panel serves once, since hidden_ is never reset.
 */
#include "panels/FirstGamePanel.h"

#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/GameStarts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

FirstGamePanel* FirstGamePanel::Instance = nullptr;

Node* FirstGamePanel::Build(Node* parent, const PanelStyle& style) {
  const LanguageService& texts = LanguageService::Instance();
  TablePopup* popup = TablePopup::Create(parent, "FirstGamePanel", {580, 420}, style.Popup());
  popup->SetTitle(texts.GetStringFromFile("UI", "FirstGame.Title", "Welcome!"));
  Node* desc = popup->Box()->CreateChild("Desc");
  desc->SetLocalPosition({0, 50, 0});
  desc->SetSizeDelta({480, 150});
  auto* text = desc->AddComponent<Text>(
      texts.GetStringFromFile("UI", "FirstGame.Desc",
                              "New to Spider Solitaire? Play a short guided game to learn the moves."),
      style.font, 30);
  text->wrap = true;
  text->color = TablePopup::TextColor;
  text->raycastTarget = false;
  auto* play = popup->AddButton("btnPlay", texts.GetStringFromFile("UI", "FirstGame.Start", "Let's Play"),
                                style.SpriteOf("Setting", "btn_green"), -120, {360, 104});
  Node& node = popup->GetNode();
  auto* panel = node.AddComponent<FirstGamePanel>();
  panel->popup_ = popup;
  // Choice 2 clears NeedGuide, so the guided game starts without queueing the rules panel.
  play->onRelease = [panel] { panel->OnClick(2); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("guide.play", &play->GetNode());
  Instance = panel;
  return &node;
}

FirstGamePanel* FirstGamePanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance && PanelLayer::Instance->HasTemplate(Path)) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return nullptr;
  Instance->ShowPanel();
  Instance->FromSource = from;
  return Instance;
}

void FirstGamePanel::ShowPanel() {
  // Stays set unless OnClick(2) clears it, so a HidePanel called directly starts the game with the
  // rules queued.
  AppStatisticsData::Instance().NeedGuide = true;
  RegisterBackKey("FirstGamePanel");
  SetScreenChangeEvent();
  popup_->Show();
}

void FirstGamePanel::DeviceChangeOnOnScreenChange() {
  // Read before the base class reacts, so the refit depends on how the popup stood when the change
  // came.
  const bool wasShown = popup_->Shown();
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  if (wasShown) popup_->Refit();
}

void FirstGamePanel::OnClick(int index) {
  if (index == 1) AppStatisticsData::Instance().NeedGuide = true;
  if (index == 2) AppStatisticsData::Instance().NeedGuide = false;
  // Has to come after NeedGuide is set, because StartGuidedGame reads it during this call.
  HidePanel();
}

void FirstGamePanel::HidePanel() {
  if (hidden_) return;
  // Set before the game starts, so a call that comes back here meanwhile returns at once and
  // cannot start it twice.
  hidden_ = true;
  if (NewGamePage::Instance) GameStarts::StartGuidedGame(*NewGamePage::Instance);
  CancelScreenChangeEvent();
  UnRegisterBackKey("FirstGamePanel");
  ClearFromSource();
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void FirstGamePanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
