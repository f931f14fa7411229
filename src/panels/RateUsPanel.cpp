/*
 * Builds the rating popup in code and runs it from its entrance to its removal. Start raises the
 * card, and the stars hop once it is in place; choosing a star unlocks the submit button, which
 * leads to the store page or to the contact action depending on the number. Each way out passes
 * through HidePanel, which sinks the card, and the end of that tween frees the popup queue and
 * destroys the node. The panelhide flag marks that closing has begun.
 */
#include "panels/RateUsPanel.h"

#include <algorithm>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/PopupCard.h"
#include "panels/SettingServices.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

RateUsPanel* RateUsPanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr float kStarSize = 88;
constexpr int kGoodStars = 4;

}  // namespace

Node* RateUsPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("RateUsPanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->AddComponent<Image>()->color = {0, 0, 0, 0};  // takes the touches meant for the table
  auto* panel = node->AddComponent<RateUsPanel>();
  PanelLayer* layer = PanelLayer::Instance;
  auto name = [layer](const std::string& target, Node* button) {
    if (layer) layer->NameTarget(target, button);
  };
  Node* mask = PageParts::Page(node, "UIMask", {0, 0, 0, 0.55f});
  panel->UIMask = mask->GetComponent<Image>();

  panel->Panel = PageParts::Block(node, "Panel", {620, 640}, style);
  Node* card = panel->Panel;
  Node* bar = PageParts::TitleBar(card, Ui("RateUs.Title", "Enjoying the Game?"), 560, style);
  bar->SetLocalPosition({0, 300, 0});
  TableButton* close = PageParts::CloseButton(bar, 560, style);
  close->onRelease = [panel] { panel->OnLaterRelease(); };
  name("rateus.close", &close->GetNode());
  Text* desc = PageParts::Label(card, "Desc", Ui("RateUs.Desc", "Tap a star to rate us. Your rating helps us a lot!"),
                                {0, 150}, {540, 110}, 30, style.font, TablePopup::TextColor);
  desc->wrap = true;
  for (int i = 0; i < 5; ++i) {
    // Centres lie 104 apart around the middle: -208, -104, 0, 104 and 208. With stars 88 wide, 16
    // units stay free between neighbours.
    auto* star = TableButton::CreateIcon(card, "Star" + std::to_string(i + 1), "", style.SpriteOf("Setting", "star_off"),
                                         style.font, {(static_cast<float>(i) - 2) * 104, 10}, kStarSize);
    star->SetIconLayout(kStarSize, false);
    star->onRelease = [panel, i] { panel->ChooseStars(i + 1); };
    name("rateus.star" + std::to_string(i + 1), &star->GetNode());
    panel->StarList.push_back(star->GetNode().GetComponent<Image>());
  }
  panel->submit_ = TableButton::CreatePill(card, "BtnRate", Ui("RateUs.Rate", "Rate"), style.SpriteOf("Setting", "btn_green"),
                                           style.titleFont, {0, -140}, {360, 100});
  panel->submit_->onRelease = [panel] { panel->Submit(); };
  // Locked until ChooseStars has run, so no rating can be sent before a star is picked.
  panel->submit_->SetUsable(false);
  name("rateus.submit", &panel->submit_->GetNode());
  auto* later = TableButton::Create(card, "BtnLater", "", Sprite{}, style.font, {0, -245}, {360, 60});
  // A fully clear plate leaves only the caption to be seen, so the button looks like a line of
  // text.
  if (auto* plate = later->GetNode().GetComponent<Image>()) plate->color = {1, 1, 1, 0};
  later->onRelease = [panel] { panel->OnLaterRelease(); };
  name("rateus.later", &later->GetNode());
  panel->LaterDescText = PageParts::Label(&later->GetNode(), "LaterDesc", Ui("RateUs.LaterDesc", "Maybe later"), {0, 0},
                                          {360, 50}, 28, style.font, TablePopup::CaptionColor);
  panel->style_ = style;
  Instance = panel;
  return node;
}

void RateUsPanel::Start() { ShowPanel(); }

void RateUsPanel::ShowPanel() {
  SetScreenChangeEvent();
  UIMask->GetNode().SetActive(false);
  GetNode().StartRoutine([this]() -> Routine {
    co_await WaitSeconds(BackKeyDelay);
    // The panel may have been closed during the wait. Going on would put the mask back over a
    // sinking card and register the back key after the exit has begun.
    if (panelhide) co_return;
    UIMask->GetNode().SetActive(true);
    RegisterBackKey("RateUsPanel");
  });
  baseTransform = Panel;
  // The stars hop only after the rise.
  PopupCard::Rise(baseTransform, EnterDelay, EnterSeconds).OnComplete([this] { HopStars(); });
}

void RateUsPanel::HopStars() {
  // Each star goes up by StarHopHeight and back to where it was, so its place in the row is kept.
  // The delays are 0.2, 0.4, 0.6, 0.8 and 1.0 seconds, which makes the hop run from left to right.
  for (index = 0; index < static_cast<int>(StarList.size()); ++index) {
    Node* star = &StarList[static_cast<std::size_t>(index)]->GetNode();
    const Vec3 at = star->LocalPosition();
    GetScene().Tweens().Path(star, {at, {at.x, at.y + StarHopHeight, at.z}, at}, StarHopSeconds)
        .SetDelay(0.2f + 0.2f * static_cast<float>(index)).SetLink(star);
  }
}

void RateUsPanel::ChooseStars(int stars) {
  stars_ = std::clamp(stars, 1, 5);
  // Lights all stars up to the chosen one: for 3, the entries 0, 1 and 2 are on, and 3 and 4 are
  // off. The player may choose again, so each star is set in both directions.
  for (std::size_t i = 0; i < StarList.size(); ++i) {
    StarList[i]->sprite = style_.SpriteOf("Setting", static_cast<int>(i) < stars_ ? "star_on" : "star_off");
    // Without the artwork the state is shown by colour alone, gold for on and grey for off.
    if (!StarList[i]->sprite.Valid()) {
      StarList[i]->color = static_cast<int>(i) < stars_ ? Rgba{0.98f, 0.75f, 0.15f, 1} : Rgba{0.75f, 0.78f, 0.82f, 1};
    }
  }
  submit_->SetUsable(true);
}

void RateUsPanel::Submit() {
  // 4 and 5 stars take the store path, 1 to 3 the contact path; with 0 nothing happens and the
  // panel stays open.
  if (stars_ >= kGoodStars) OnRateRelease();
  else if (stars_ > 0) OnWorseRelease();
}

void RateUsPanel::OnRateRelease() {
  // The lines after this use nothing of the panel, which matters because HidePanel can finish a
  // running exit at once and so destroy the node.
  HidePanel();
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  settings.RateUs = true;
  // Saved before the store page is opened, so the mark is kept even when no opener is set.
  settings.SaveData();
  SettingServices& services = SettingServices::Current();
  if (services.openStorePage) services.openStorePage();
  else Log("rate us: no store page opener");
}

void RateUsPanel::OnLaterRelease() { HidePanel(); }

void RateUsPanel::OnWorseRelease() {
  HidePanel();
  SettingServices& services = SettingServices::Current();
  if (services.contactUs) services.contactUs();
  else Log("rate us: no mail opener");
}

void RateUsPanel::HidePanel() {
  if (panelhide) {
    // A second request to close skips the rest of the animation: completing the tween runs its
    // final step, which frees the queue and destroys the popup.
    GetScene().Tweens().KillTweensOf(baseTransform, true);  // finishes the exit at once
    return;
  }
  panelhide = true;
  CancelScreenChangeEvent();
  // Stops a rise that is still under way where it stands; otherwise two tweens would pull the
  // card's y in opposite directions.
  GetScene().Tweens().KillTweensOf(baseTransform, false);
  UIMask->GetNode().SetActive(false);
  PopupCard::Sink(baseTransform, ExitSeconds, &GetNode());
}

bool RateUsPanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  return false;
}

void RateUsPanel::DeviceChangeOnOnScreenChange() { BasePopupPanel::DeviceChangeOnOnScreenChange(); }

void RateUsPanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  // A newer panel may have taken the pointer in Build before this one is destroyed, and its entry
  // must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
