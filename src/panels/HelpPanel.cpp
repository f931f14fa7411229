#include "panels/HelpPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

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
#include "scene/TextSizeGroup.h"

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

// Bodies start at this size and step down together until the page holds every section.
constexpr float kBodySize = 24;
constexpr float kSmallestBodySize = 15;
// A heading beside its body has room for two lines.
constexpr float kTwoLineHeading = 76;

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
  // The headings are read down one column: they share one size.
  auto headingSize = std::make_shared<TextSizeGroup>();
  for (const Section& section : kSections) {
    Text* title = PageParts::Label(panel->sections_, section.title, HelpText(section.title, section.titleFallback),
                                   {0, 0}, {600, 40}, 28, style.titleFont, PageParts::kValueColor);
    title->hAlign = Text::HAlign::Left;
    title->maxLines = 2;
    title->SetSizeGroup(headingSize);
    Text* body = PageParts::Label(panel->sections_, section.body, HelpText(section.body, section.bodyFallback),
                                  {0, 0}, {600, 100}, kBodySize, style.font, TablePopup::TextColor);
    body->hAlign = Text::HAlign::Left;
    body->vAlign = Text::VAlign::Top;
    body->wrap = true;
    body->shrinkToFit = false;  // the page fits all its bodies at one size instead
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
  const float half = BgContentRect->LocalRect().h / 2;
  // The landscape page is low and wide: each heading stands beside its text there.
  LayOutSections(width - (landscape ? 100 : 120), landscape ? 210 : 0, half - PageParts::kBarHeight - 30,
                 -half + 50, landscape ? 8 : 14);
}

// The sections one under the other, each body as tall as its wrapped lines, all bodies at
// the largest size at which the whole page fits between top and bottom. With a heading
// width the headings stand in a column beside their bodies, else above them.
void HelpPanel::LayOutSections(float textWidth, float headingWidth, float top, float bottom, float gap) {
  const float titleHeight = 40;
  const bool beside = headingWidth > 0;
  const float bodyWidth = beside ? textWidth - headingWidth - 20 : textWidth;
  const float headingX = beside ? (headingWidth - textWidth) / 2 : 0;
  const float bodyX = beside ? (textWidth - bodyWidth) / 2 : 0;
  // Beside its body a long heading wraps onto a second line, from the body's first line down.
  std::vector<float> headings;
  for (int i = 0; i + 1 < sections_->ChildCount(); i += 2) {
    Node* title = sections_->Child(i);
    auto* text = title->GetComponent<Text>();
    text->wrap = beside;
    text->vAlign = beside ? Text::VAlign::Top : Text::VAlign::Middle;
    title->SetSizeDelta({beside ? headingWidth : textWidth, beside ? kTwoLineHeading : titleHeight});
    headings.push_back(beside ? std::max(titleHeight, text->PreferredSize().y) : titleHeight);
  }
  auto sectionHeight = [&](std::size_t section, float bodyHeight) {
    return beside ? std::max(headings[section], bodyHeight) : titleHeight + bodyHeight;
  };
  std::vector<float> heights;
  for (float size = kBodySize; size >= kSmallestBodySize; size -= 1) {
    heights.clear();
    float used = 0;
    for (int i = 1; i < sections_->ChildCount(); i += 2) {
      Node* body = sections_->Child(i);
      body->SetSizeDelta({bodyWidth, top - bottom});
      auto* text = body->GetComponent<Text>();
      text->SetFontSize(size);
      // Before the first frame nothing can be measured: three lines are kept then.
      const float measured = text->PreferredSize().y;
      heights.push_back(measured > 0 ? measured : size * 4);
      used += sectionHeight(heights.size() - 1, heights.back()) + gap;
    }
    if (used - gap <= top - bottom) break;
  }
  float y = top;
  for (int i = 0; i + 1 < sections_->ChildCount(); i += 2) {
    Node* title = sections_->Child(i);
    Node* body = sections_->Child(i + 1);
    const std::size_t section = static_cast<std::size_t>(i / 2);
    const float bodyHeight = heights[section];
    const float headingHeight = beside ? kTwoLineHeading : titleHeight;
    title->SetLocalPosition({headingX, y - headingHeight / 2, 0});
    const float bodyTop = beside ? y - 4 : y - titleHeight;
    body->SetSizeDelta({bodyWidth, bodyHeight});
    body->SetLocalPosition({bodyX, bodyTop - bodyHeight / 2, 0});
    y -= sectionHeight(section, bodyHeight) + gap;
  }
}

void HelpPanel::OnDestroy() {
  if (backKeyRegistered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister("HelpPanel");
  BaseSettingSubPanel::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
