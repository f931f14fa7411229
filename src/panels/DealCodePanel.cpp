/*
 * Builds and runs the panel that takes a deal code and starts its deal. Typed text from the scene
 * and pasted text both go through Type, the one place that adds to typed_, which holds bare code
 * characters; dashes, lines and caret are worked out from it for display. Play reads typed_ back
 * through DealCode and hands the result to the new-game page. Key and text events count only while
 * the panel is shown and its entry is the newest on the back-key stack, so keys meant for a panel
 * opened above it do not reach the field.
 */
#include "panels/DealCodePanel.h"

#include <cmath>

#include "game/engine/DealCode.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/BackKeyHelper.h"
#include "panels/CodeClipboard.h"
#include "panels/NewGamePanel.h"
#include "panels/PageParts.h"
#include "panels/PanelKeyFocus.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

DealCodePanel* DealCodePanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr const char* kBackKey = "DealCodePanel";
constexpr const char* kHint = "DealCode.Hint";
constexpr Vec2 kBox{640, 560};
constexpr Vec2 kField{580, 200};
constexpr float kFieldY = 44;
constexpr float kLineWidth = 540;
constexpr float kLineHeight = 36;
constexpr float kTextSize = 28;
// 104 characters make 26 groups of four: four full lines of six groups and a fifth line of two.
constexpr std::size_t kLines = 5;  // the longest code, in lines of six groups
constexpr Rgba kFieldBorder{0.55f, 0.64f, 0.80f, 1};
constexpr Rgba kErrorColor{0.80f, 0.16f, 0.16f, 1};

float LineY(std::size_t line) {
  return kField.y / 2 - 28 - kLineHeight * static_cast<float>(line);
}

}  // namespace

Node* DealCodePanel::Build(Node* parent, const PanelStyle& style, Services services) {
  Node* node = parent->CreateChild("DealCodePanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->AddComponent<Image>()->color = {0, 0, 0, 0};  // takes the touches meant for the table
  auto* panel = node->AddComponent<DealCodePanel>();
  panel->services_ = std::move(services);
  PanelLayer* layer = PanelLayer::Instance;
  auto name = [layer](const std::string& target, TableButton* button) {
    if (layer) layer->NameTarget(target, &button->GetNode());
  };
  PageParts::Page(node, "UIMask", {0, 0, 0, 0.55f});

  Node* card = PageParts::Block(node, "Box", kBox, style);
  panel->box_ = card;
  Node* bar = PageParts::TitleBar(card, Ui("DealCode.Title", "Play a deal by code"), kBox.x - 40, style);
  bar->SetLocalPosition({0, kBox.y / 2 - 70, 0});
  TableButton* close = PageParts::CloseButton(bar, kBox.x - 40, style);
  close->onRelease = [panel] { panel->HidePanel(); };
  name("code.close", close);

  Node* border = card->CreateChild("FieldBorder");
  // Being 6 larger than the field both ways, the border shows as a frame 3 wide around it.
  border->SetSizeDelta({kField.x + 6, kField.y + 6});
  border->SetLocalPosition({0, kFieldY, 0});
  border->AddComponent<Image>()->color = kFieldBorder;
  Node* field = border->CreateChild("Field");
  field->SetSizeDelta(kField);
  field->AddComponent<Image>()->color = {1, 1, 1, 1};
  for (std::size_t i = 0; i < kLines; ++i) {
    Text* line = PageParts::Label(field, "Line" + std::to_string(i), "", {0, LineY(i)},
                                  {kLineWidth, kLineHeight}, kTextSize, style.font, PageParts::kValueColor);
    line->hAlign = Text::HAlign::Left;
    line->shrinkToFit = false;
    panel->lines_.push_back(line);
  }
  Node* caret = field->CreateChild("Caret");
  caret->SetSizeDelta({3, kLineHeight - 4});
  panel->caret_ = caret->AddComponent<Image>();
  panel->caret_->color = PageParts::kValueColor;
  panel->caret_->raycastTarget = false;

  panel->message_ = PageParts::Label(card, "Message", "", {0, -110}, {kField.x, 64}, 24, style.font,
                                     TablePopup::CaptionColor);
  panel->message_->wrap = true;

  auto* paste = TableButton::CreatePill(card, "BtnPaste", Ui("DealCode.Paste", "Paste"),
                                        style.SpriteOf("Setting", "btn_blue"), style.titleFont, {-150, -206}, {240, 80});
  paste->onRelease = [panel] { panel->Paste(); };
  name("code.paste", paste);
  auto* play = TableButton::CreatePill(card, "BtnPlay", Ui("DealCode.Play", "Play"),
                                       style.SpriteOf("Setting", "btn_green"), style.titleFont, {150, -206}, {240, 80});
  play->onRelease = [panel] { panel->Play(); };
  name("code.play", play);

  node->SetActive(false);
  // Open looks at Instance alone after creating the panel from its template, so it has to be set
  // here.
  Instance = panel;
  return node;
}

void DealCodePanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return;
  Instance->ShowPanel();
  Instance->FromSource = from;
}

void DealCodePanel::ShowPanel() {
  // Connected on the first show and kept through hiding until OnDestroy. The test stops a second
  // show from connecting again, which would enter each character twice; the handlers check shown_
  // themselves.
  if (!keyConnection_) {
    keyConnection_ = GetScene().onKey.Connect(
        [this](const PlatformEvent& event) { OnKey(event.key, event.ctrl, event.shift); });
    textConnection_ = GetScene().onText.Connect([this](const std::string& text) {
      if (shown_ && OnTop()) Type(text);
    });
  }
  GetNode().SetAsLastSibling();
  SetScreenChangeEvent();
  // Showing a panel that is already open must not register its key a second time, but it still
  // empties the field below.
  if (!shown_) RegisterBackKey(kBackKey);
  shown_ = true;
  typed_.clear();
  RefreshField();
  ShowHint();
  if (services_.textInput) services_.textInput(true);
}

void DealCodePanel::HidePanel() {
  // Makes a repeated call harmless, so the back key is unregistered and text input switched off
  // once for each showing.
  if (!shown_) return;
  shown_ = false;
  CancelScreenChangeEvent();
  GetNode().SetActive(false);
  UnRegisterBackKey(kBackKey);
  if (services_.textInput) services_.textInput(false);
  ClearFromSource();
}

bool DealCodePanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  return false;
}

void DealCodePanel::DeviceChangeOnOnScreenChange() { BasePopupPanel::DeviceChangeOnOnScreenChange(); }

bool DealCodePanel::OnTop() const {
  const BackKeyHelper* back = BackKeyHelper::Init;
  // Without a helper, or with an empty stack, the panel does not count as on top and ignores the
  // keyboard.
  return back && !back->PanelStack.empty() && back->PanelStack.back().Key == kBackKey;
}

void DealCodePanel::OnKey(const std::string& key, bool ctrl, bool shift) {
  if (!shown_ || !OnTop()) return;
  if (key == "Backspace") {
    Erase();
  } else if ((ctrl && key == "V") || (shift && key == "Insert")) {
    Paste();
  } else if (key == "Enter" && (!PanelKeyFocus::Instance || PanelKeyFocus::Instance->FocusedName().empty())) {
    // Enter on a button the keyboard focus is on presses that button instead.
    Play();
  }
}

// All or nothing: the text is checked whole, and a refusal leaves typed_ as it was. Other
// problems, such as an incomplete code, are let through here because a single typed character is
// no whole code either; Play reports them.
void DealCodePanel::Type(std::string_view text) {
  using Problem = DealCodeReading::Problem;
  const DealCodeReading reading = DealCode::Read(text);
  if (reading.problem == Problem::TooLong) {
    ShowMessage("DealCode.TooLong", "That is longer than any deal code.");
    return;
  }
  if (reading.problem == Problem::BadCharacter) {
    ShowMessage("DealCode.BadCharacter", "\"{0}\" is not used in deal codes.", {reading.character});
    return;
  }
  // Every character left is a code character or a blank or dash.
  std::string characters;
  for (char c : text) {
    // Folded before the alphabet lookup, so small letters are kept as capitals instead of being
    // dropped with the blanks and dashes.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (DealCode::Alphabet.find(c) != std::string_view::npos) characters += c;
  }
  // Text that reads as a whole code replaces the field, anything else is appended. With 100
  // characters in the field, 4 more still fit and 5 are refused.
  const std::string kept = reading.game ? std::string() : typed_;
  if (kept.size() + characters.size() > MaxCharacters) {
    ShowMessage("DealCode.TooLong", "That is longer than any deal code.");
    return;
  }
  typed_ = kept + characters;
  RefreshField();
  ShowHint();
}

void DealCodePanel::Erase() {
  // Dashes are not stored, so they need no erasing: five characters show as four, a dash and one,
  // and removing the fifth makes the dash go too. On an empty field only the hint comes back.
  if (!typed_.empty()) typed_.pop_back();
  RefreshField();
  ShowHint();
}

void DealCodePanel::Paste() {
  const std::string text = CodeClipboard::Read();
  // Also covers an unbound clipboard, which reads as an empty string.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    ShowMessage("DealCode.NothingToPaste", "There is no text to paste.");
    return;
  }
  Type(text);
}

void DealCodePanel::Play() {
  using Problem = DealCodeReading::Problem;
  const DealCodeReading reading = DealCode::Read(typed_);
  if (!reading.game) {
    if (reading.problem == Problem::Empty) {
      ShowMessage("DealCode.Empty", "Type or paste a deal code first.");
    } else if (reading.problem == Problem::NewerVersion) {
      ShowMessage("DealCode.Newer", "This code comes from a newer version of the game.");
    } else {
      ShowMessage("DealCode.Mistyped", "This code has a typo: check it and try again.");
    }
    return;
  }
  NewGamePage* page = NewGamePage::Instance;
  // Checked before anything is hidden, so without a page the panel stays open with its code.
  if (!page) return;
  HidePanel();
  if (NewGamePanel* sheet = NewGamePanel::Existing()) sheet->HidePanel();
  // StartGuidedGame may have left the guide on; it belongs to that game's prepared deal, so it is
  // cleared before another deal starts.
  AppStatisticsData::Instance().ShowGuide = false;
  page->StartCodedGame(*reading.game);
}

std::string DealCodePanel::Written() const {
  std::string written;
  for (std::size_t i = 0; i < typed_.size(); ++i) {
    // The dash is written ahead of characters 4, 8, 12 and so on, so none trails: nine characters
    // give four, dash, four, dash, one.
    if (i > 0 && i % 4 == 0) written += '-';
    written += typed_[i];
  }
  return written;
}

const std::string& DealCodePanel::MessageText() const { return message_->GetText(); }

void DealCodePanel::ShowHint() {
  ShowMessage(kHint, "Type or paste the code of a deal: letters and digits, dashes or not.");
}

void DealCodePanel::ShowMessage(const std::string& key, const std::string& fallback,
                                const std::vector<std::string>& args) {
  messageKey_ = key;
  message_->SetText(LanguageService::Instance().FormatFromFile("UI", key, fallback, args));
  // Any key other than the hint's counts as an error and is shown in red.
  message_->color = key == kHint ? TablePopup::CaptionColor : kErrorColor;
}

void DealCodePanel::RefreshField() {
  const std::string written = Written();
  constexpr std::size_t kLineCharacters = GroupsPerLine * 5;  // six groups and their dashes
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::size_t from = i * kLineCharacters;
    // Lines start 30 characters apart but show 29, leaving out the dash that ends a full line. The
    // longest code is 104 characters and 25 dashes, 129 in all, so its last line starts at 120 and
    // holds 9.
    lines_[i]->SetText(from < written.size() ? written.substr(from, kLineCharacters - 1) : std::string());
  }
  // Restarts the blink in its visible half, so the caret shows right after an edit.
  blink_ = 0;
}

void DealCodePanel::Update(float) {
  if (!shown_) return;
  // Unscaled time keeps the caret blinking at its own pace when game time is slowed or stopped.
  blink_ += GetScene().Time().UnscaledDeltaTime();
  // Visible for the first 0.53 seconds of every 1.06.
  caret_->GetNode().SetActive(std::fmod(blink_, 2 * CaretBlinkSeconds) < CaretBlinkSeconds);
  // After the last character: the end of the last line that holds any.
  std::size_t line = 0;
  while (line + 1 < lines_.size() && !lines_[line + 1]->GetText().empty()) ++line;
  const float width = lines_[line]->GetText().empty() ? 0 : lines_[line]->PreferredSize().x;
  caret_->GetNode().SetLocalPosition({-kLineWidth / 2 + width + 3, LineY(line), 0});
}

void DealCodePanel::OnDestroy() {
  if (keyConnection_) GetScene().onKey.Disconnect(keyConnection_);
  if (textConnection_) GetScene().onText.Disconnect(textConnection_);
  BasePopupPanel::OnDestroy();
  // The test keeps a panel that is going away from clearing the pointer to a newer one.
  if (Instance == this) Instance = nullptr;
  // A panel destroyed while open never went through HidePanel, so text input is switched off here.
  if (shown_ && services_.textInput) services_.textInput(false);
}

}  // namespace tessaly
