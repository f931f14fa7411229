#include "panels/HelpPanel.h"

#include "game/table/DeviceChange.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/BackKeyHelper.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

HelpPanel* HelpPanel::Instance = nullptr;

namespace {

struct Section {
  const char* title;
  const char* titleFallback;
  const char* body;
  const char* bodyFallback;
};

constexpr Section kSections[] = {
    {"Help.GoalTitle", "Goal", "Help.Goal", "Clear the table by building eight runs from King down to Ace, each in a single suit."},
    {"Help.MoveTitle", "Moving cards", "Help.Move", "Drag a card, or tap it, to place it on a card one rank higher."},
    {"Help.DealTitle", "Dealing", "Help.Deal", "Tap the stock to deal a new row of ten cards."},
    {"Help.ScoreTitle", "Score", "Help.Score", "Turning a card face up earns points; each undo costs some."},
    {"Help.ModesTitle", "Suits", "Help.Modes", "Play with one, two or four suits."},
};

std::string HelpText(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("Help", key, fallback);
}

}  // namespace

Node* HelpPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "HelpPanel", {0, 0, 0, 0.35f});
  auto* panel = node->AddComponent<HelpPanel>();
  Node* content = PageParts::Block(node, "BgContent", {680, 900}, style);
  panel->BgContentRect = content;
  Node* bar = PageParts::TitleBar(content, PageParts::Ui("Help.Title", "How to Play"), 600, style);
  bar->SetAnchors({0.5f, 1}, {0.5f, 1});
  bar->SetAnchoredPosition({0, -PageParts::kBarHeight / 2 - 10});
  TableButton* close = PageParts::CloseButton(bar, 600, style);
  close->onRelease = [panel] { panel->OnClick(0); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("help.close", &close->GetNode());

  panel->sections_ = content->CreateChild("Sections");
  panel->sections_->SetSizeDelta({600, 100});
  for (const Section& section : kSections) {
    Text* title = PageParts::Label(panel->sections_, section.title, HelpText(section.title, section.titleFallback),
                                   {0, 0}, {600, 40}, 28, style.titleFont, PageParts::kValueColor);
    title->hAlign = Text::HAlign::Left;
    Text* body = PageParts::Label(panel->sections_, section.body, HelpText(section.body, section.bodyFallback),
                                  {0, 0}, {600, 100}, 23, style.font, TablePopup::TextColor);
    body->hAlign = Text::HAlign::Left;
    body->vAlign = Text::VAlign::Top;
    body->wrap = true;
  }
  panel->rightToLeft_ = style.RightToLeft(HelpText("Help.Goal", ""));
  // Headings start at the side their texts start from (the wrapped texts find it themselves).
  if (panel->rightToLeft_) {
    for (int i = 0; i < panel->sections_->ChildCount(); i += 2) {
      panel->sections_->Child(i)->GetComponent<Text>()->hAlign = Text::HAlign::Right;
    }
  }
  node->SetActive(false);
  Instance = panel;
  return node;
}

void HelpPanel::Show() {
  GetNode().SetActive(false);
  firstdisplay = true;
  SubscribeLayout();
  if (BackKeyHelper::Init) {
    try {
      BackKeyHelper::Init->Register("HelpPanel", [this](const std::string& key) { return OnBackKeyPressed(key); });
      backKeyRegistered_ = true;
    } catch (const DuplicateBackKeyError& error) {
      Log(std::string("back key already registered: ") + error.what());
    }
  }
}

void HelpPanel::OnClick(int index) {
  PlayBtnClick();
  if (index == 0) PlayerBackAction();
}

bool HelpPanel::OnBackKeyPressed(const std::string&) {
  PlayerBackAction();
  return false;
}

void HelpPanel::DeviceChangeOnOnScreenChange() {
  const bool landscape = DeviceChange::LandscapeNow(GetScene().ScreenSize());
  const float width = landscape ? 990 : 680;
  BgContentRect->SetSizeDelta({width, BgContentRect->SizeDelta().y});
  BaseSettingSubPanel::DeviceChangeOnOnScreenChange();
  // Portrait: each heading above its text. Landscape, where the page is low and wide: the
  // headings in a column at the side a line starts from, each beside its text.
  const float margin = landscape ? 50 : 60;
  const float headingWidth = landscape ? 210 : width - 2 * margin;
  const float bodyWidth = landscape ? width - 2 * margin - headingWidth - 20 : headingWidth;
  const float start = rightToLeft_ ? 1.0f : -1.0f;
  const float headingX = landscape ? start * (width / 2 - margin - headingWidth / 2) : 0;
  const float bodyX = landscape ? -start * (width / 2 - margin - bodyWidth / 2) : 0;
  const float headingHeight = landscape ? 36 : 44;
  const float bodyHeight = landscape ? 86 : 100;
  const float step = landscape ? bodyHeight + 4 : headingHeight + bodyHeight + 14;
  float y = BgContentRect->LocalRect().h / 2 - PageParts::kBarHeight - 30;
  for (int i = 0; i + 1 < sections_->ChildCount(); i += 2, y -= step) {
    Node* heading = sections_->Child(i);
    Node* body = sections_->Child(i + 1);
    heading->SetSizeDelta({headingWidth, 40});
    heading->SetLocalPosition({headingX, y - headingHeight / 2, 0});
    const float bodyTop = landscape ? y : y - headingHeight;
    body->SetSizeDelta({bodyWidth, bodyHeight});
    body->GetComponent<Text>()->SetFontSize(landscape ? 21 : 23);
    body->SetLocalPosition({bodyX, bodyTop - bodyHeight / 2, 0});
  }
}

void HelpPanel::OnDestroy() {
  if (backKeyRegistered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister("HelpPanel");
  BaseSettingSubPanel::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
