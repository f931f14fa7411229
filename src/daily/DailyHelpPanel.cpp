/*
 * Builds the help page as a hidden node tree and arranges it for the screen's orientation. Build
 * creates the title bar, the block and its rows; DeviceChangeOnOnScreenChange gives them their
 * final sizes and places. ShowPanel registers for the back key and screen changes, and the close
 * button and the back key both lead to HidePanel. Closing destroys the node, so pointers to the
 * panel must not be kept after it.
 */
#include "daily/DailyHelpPanel.h"

#include <algorithm>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

DailyHelpPanel* DailyHelpPanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr float kIconSize = 96;

// One explanation: a picture and its text beside it; the three texts read at one size.
Node* HelpRow(Node* parent, const char* name, const Sprite& icon, const std::string& text,
              const std::shared_ptr<TextSizeGroup>& textSize, const PanelStyle& style) {
  Node* row = parent->CreateChild(name);
  // A starting size only; the layout sets 300 by 400 in landscape and 600 by 200 in portrait.
  row->SetSizeDelta({600, 150});
  Node* picture = row->CreateChild("Icon");
  picture->SetSizeDelta({kIconSize, kIconSize});
  auto* image = picture->AddComponent<Image>(icon);
  image->preserveAspect = true;
  image->raycastTarget = false;
  // Without a valid sprite the picture is hidden, while the text keeps its place.
  if (!icon.Valid()) picture->SetActive(false);
  Text* label = PageParts::Label(row, "Text", text, {0, 0}, {450, 150}, 28, style.font, TablePopup::TextColor);
  label->wrap = true;
  label->hAlign = Text::HAlign::Left;
  label->SetSizeGroup(textSize);
  return row;
}

}  // namespace

Node* DailyHelpPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "DailyHelpPanel", PageParts::kCoveringBackdrop);
  auto* panel = node->AddComponent<DailyHelpPanel>();
  panel->TopbgRectTransform = PageParts::TitleBar(node, Ui("DailyHelp.Title", "Daily Challenge"), 720, style);
  TableButton* close = PageParts::CloseButton(panel->TopbgRectTransform, 720, style);
  close->onRelease = [panel] { panel->OnClick(0); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("dailyhelp.close", &close->GetNode());
  panel->Panel = PageParts::Block(node, "Panel", {660, 620}, style);
  const auto textSize = std::make_shared<TextSizeGroup>();
  panel->rows_[0] = HelpRow(panel->Panel, "Deal", style.SpriteOf("Setting", "icon_daily"),
                            Ui("DailyHelp.Deal", "Every day brings a new deal that can be won."), textSize, style);
  panel->rows_[1] = HelpRow(panel->Panel, "Crown", style.SpriteOf("DailyChallenge", "crown"),
                            Ui("DailyHelp.Crown", "Win it to earn that day's crown."), textSize, style);
  panel->rows_[2] = HelpRow(panel->Panel, "Cups", style.SpriteOf("DailyChallenge", "cup_L_1"),
                            Ui("DailyHelp.Cups", "Win enough days of a month to earn its cups."), textSize, style);
  node->SetActive(false);
  Instance = panel;
  return node;
}

// Returns null when the layer gives no panel, so callers have to check the result.
DailyHelpPanel* DailyHelpPanel::Open() {
  DailyHelpPanel* panel = PanelLayer::InFront<DailyHelpPanel>();
  if (panel) panel->ShowPanel();
  return panel;
}

// Closing undoes both registrations: HidePanel cancels the screen event, and the destruction takes
// back the key.
void DailyHelpPanel::ShowPanel() {
  RegisterBackKey("DailyHelpPanel");
  SetScreenChangeEvent();
}

void DailyHelpPanel::HidePanel() {
  CancelScreenChangeEvent();
  GetNode().SetActive(false);
  GetNode().Destroy();  // the destruction unregisters the back key
}

void DailyHelpPanel::OnClick(int index) {
  if (index == 0) HidePanel();
}

// The key's name is ignored; any call closes the panel.
bool DailyHelpPanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  return false;
}

void DailyHelpPanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool landscape = Landscape();
  const float width = landscape ? 990 : 720;
  // The header keeps to the reference's top, or to the screen's top on a lower portrait screen.
  const float top = landscape ? 360 : std::min(640.0f, GetNode().RectSize().y / 2);
  // Heights count from the screen's centre. In portrait, top is 640 from a height of 1280 up; a
  // height of 1200 gives 600.
  TopbgRectTransform->SetSizeDelta({width, PageParts::kBarHeight});
  // Puts the bar's upper edge 20 below top.
  TopbgRectTransform->SetLocalPosition({0, top - PageParts::kBarHeight / 2 - 20, 0});
  // The button's centre stays 60 inside the bar's right end: x is 435 in landscape and 300 in
  // portrait.
  if (Node* close = TopbgRectTransform->Find("BtnClose")) close->SetLocalPosition({width / 2 - 60, 0, 0});
  // Rows one under the other in portrait; side by side in landscape.
  const Vec2 block = landscape ? Vec2{1000, 480} : Vec2{660, 700};
  Panel->SetSizeDelta(block);
  // Leaves a gap of 20 between the bar's lower edge and the block.
  Panel->SetLocalPosition({0, top - PageParts::kBarHeight - 40 - block.y / 2, 0});
  for (int i = 0; i < 3; ++i) {
    Node* row = rows_[i];
    // Found by the names HelpRow gives its children; a renamed child has to be renamed here too.
    Node* icon = row->Find("Icon");
    Node* text = row->Find("Text");
    Text* label = text->GetComponent<Text>();
    if (landscape) {
      row->SetSizeDelta({300, 400});
      // Centres at -310, 0 and 310 leave 10 between rows 300 wide, 920 in all within the block's
      // 1000.
      row->SetLocalPosition({-310.0f + 310.0f * static_cast<float>(i), 0, 0});
      icon->SetLocalPosition({0, 120, 0});
      text->SetSizeDelta({270, 250});
      // The picture ends at 72 and the text begins at 60, so 12 lie between them.
      text->SetLocalPosition({0, -65, 0});
      label->hAlign = Text::HAlign::Center;
      label->vAlign = Text::VAlign::Top;
    } else {
      row->SetSizeDelta({600, 200});
      // Centres at 210, 0 and -210 leave 10 between rows 200 high, 620 in all within the block's
      // 700.
      row->SetLocalPosition({0, 210.0f - 210.0f * static_cast<float>(i), 0});
      icon->SetLocalPosition({-240, 0, 0});
      text->SetSizeDelta({450, 200});
      text->SetLocalPosition({60, 0, 0});
      // Both branches set both alignments, because the same labels are laid out again when the
      // screen turns.
      label->hAlign = Text::HAlign::Left;
      label->vAlign = Text::VAlign::Middle;
    }
  }
}

void DailyHelpPanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  // A newer panel may have taken Instance already; its pointer must survive the end of this one.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
