/*
 * Shows a short message with an OK button, reusing one panel that is built on first request and
 * afterwards hidden rather than destroyed. Show turns a message kind into a key, ShowKey looks up
 * its wording, and ShowPanel or ShowText sets the text; these all go through ScreenChangeEvent,
 * which takes the back key, lays the panel out and opens the popup. OK and the back key both lead
 * to HidePanel, which undoes those steps. shownKey_ has to be set after ShowPanel, because
 * ShowPanel clears it.
 */
#include "panels/AlertPopupPanel.h"

#include <array>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

AlertPopupPanel* AlertPopupPanel::_instance = nullptr;

namespace {

struct AlertText {
  const char* name;
  const char* fallback;
};

// The wording shown until the localisation files answer for a key.
constexpr std::array<AlertText, 6> kAlerts{{
    {"VegasAlert", "This game counts every move in points."},
    {"DailyNetFailAlert", "The daily challenge needs the network time. Please connect and try again."},
    {"DailyDataErrorAlert", "Today's deal could not be loaded. Please try again later."},
    {"VegasClickBackAlert", "Leaving now ends this game."},
    {"EmptyDealCard", "Fill every empty column before dealing a new row."},
    {"ChangePlayMode", "The new mode starts with your next game."},
}};

// A name outside the table yields its own key, so "Foo" falls back to "Alert.Foo".
std::string FallbackFor(const std::string& name) {
  for (const AlertText& alert : kAlerts) {
    if (name == alert.name) return alert.fallback;
  }
  return "Alert." + name;
}

}  // namespace

// The value is used as an index into kAlerts, so the table must keep the order of AlertDetail. A
// negative value becomes a huge unsigned number and fails the same bounds test as one that is too
// large.
std::string AlertDetailName(AlertDetail status) {
  const auto at = static_cast<std::size_t>(status);
  return at < kAlerts.size() ? kAlerts[at].name : "";
}

AlertPopupPanel* AlertPopupPanel::Instance() {
  if (_instance) return _instance;
  if (!PanelLayer::Instance) return nullptr;
  Node* node = PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->TopCanvas());
  if (node) _instance = node->GetComponent<AlertPopupPanel>();
  return _instance;
}

Node* AlertPopupPanel::Build(Node* parent, const PanelStyle& style) {
  TablePopup* popup = TablePopup::Create(parent, "AlertPopupPanel", {580, 330}, style.Popup());
  Node* message = popup->Box()->CreateChild("TitleText");
  message->SetLocalPosition({0, 50, 0});
  message->SetSizeDelta({500, 150});
  auto* text = message->AddComponent<Text>("", style.font, kLineSize);
  text->wrap = true;
  text->color = TablePopup::TextColor;
  text->raycastTarget = false;
  auto* ok = popup->AddButton("btnOk", LanguageService::Instance().GetStringFromFile("UI", "Common.OK", "OK"),
                              style.SpriteOf("Setting", "btn_blue"), -82, {260, 100});
  Node& node = popup->GetNode();
  auto* panel = node.AddComponent<AlertPopupPanel>();
  panel->popup_ = popup;
  panel->TitleText = text;
  ok->onRelease = [panel] { panel->OnClick(0); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("alert.ok", &ok->GetNode());
  return &node;
}

void AlertPopupPanel::Show(AlertDetail status) {
  const std::string name = AlertDetailName(status);
  if (name.empty()) {
    Log("no message kind " + std::to_string(static_cast<int>(status)));
    return;
  }
  ShowKey("Alert." + name);
}

void AlertPopupPanel::ShowKey(const std::string& alertKey) {
  // Accepts the name with or without its prefix: "Alert.VegasAlert" loses its first 6 characters,
  // while "VegasAlert" stays as it is.
  const std::string name = alertKey.rfind("Alert.", 0) == 0 ? alertKey.substr(6) : alertKey;
  ShowPanel(LanguageService::Instance().GetStringFromFile("UI", "Alert." + name, FallbackFor(name)));
  shownKey_ = "Alert." + name;
}

void AlertPopupPanel::ShowPanel(const std::string& text) {
  if (TitleText && TitleText->GetText() != text) TitleText->SetText(text);
  // The panel is reused, so the smaller size that ShowText may have left behind has to be reset.
  if (TitleText) TitleText->SetFontSize(kLineSize);
  shownKey_.clear();
  ScreenChangeEvent();
}

void AlertPopupPanel::ShowText(const std::string& text, const std::string& key) {
  ShowPanel(text);
  if (TitleText) TitleText->SetFontSize(kLinesSize);
  shownKey_ = key;
}

void AlertPopupPanel::ScreenChangeEvent() {
  RegisterBackKey("AlertPopupPanel");
  SetScreenChangeEvent();
  popup_->Show();
}

void AlertPopupPanel::DeviceChangeOnOnScreenChange() {
  // When a hidden box is being shown, the popup is still closed here, as ScreenChangeEvent opens
  // it afterwards; only a popup already on screen needs refitting.
  const bool wasShown = popup_->Shown();
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  if (wasShown) popup_->Refit();
}

void AlertPopupPanel::OnClick(int index) {
  if (index == 0) HidePanel();
}

void AlertPopupPanel::HidePanel() {
  CancelScreenChangeEvent();
  popup_->Hide();
  shownKey_.clear();
  UnRegisterBackKey("AlertPopupPanel");
}

bool AlertPopupPanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  // False stops the key here, so panels lower on the stack do not react to it.
  return false;
}

bool AlertPopupPanel::Shown() const { return popup_ && popup_->Shown(); }

void AlertPopupPanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  if (_instance == this) _instance = nullptr;
}

}  // namespace tessaly
