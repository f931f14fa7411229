/*
 * Builds the node trees that panel pages are put together from and returns the piece the caller
 * goes on to place or change. PageHeader joins TitleBar and CloseButton, and PlaceHeader later
 * finds that close button again by its node name. Where the frame, header, row plate or switch
 * picture is missing from the style, a flat colour stands in. Nothing is kept here between calls,
 * so a switch's state belongs to the caller.
 */
#include "panels/PageParts.h"

#include <utility>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly::PageParts {

Node* Page(Node* parent, const std::string& name, Rgba dim) {
  Node* node = parent->CreateChild(name);
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->AddComponent<Image>()->color = dim;
  return node;
}

Node* Block(Node* parent, const std::string& name, Vec2 size, const PanelStyle& style) {
  Node* node = parent->CreateChild(name);
  node->SetSizeDelta(size);
  const Sprite frame = style.SpriteOf("Setting", "panel_bg");
  auto* image = node->AddComponent<Image>(frame);
  // Slicing is used only when the sprite has borders. White leaves the picture's own colours
  // alone; without a picture the image is a plain light box.
  image->sliced = frame.HasBorders();
  image->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.96f, 0.97f, 0.98f, 1};
  return node;
}

Node* TitleBar(Node* parent, const std::string& title, float width, const PanelStyle& style) {
  Node* bar = parent->CreateChild("Topbg");
  bar->SetSizeDelta({width, kBarHeight});
  const Sprite header = style.SpriteOf("Setting", "panel_header");
  auto* image = bar->AddComponent<Image>(header);
  image->sliced = header.HasBorders();
  image->color = header.Valid() ? Rgba{1, 1, 1, 1} : kBarColor;
  // Leaves 110 free at each end of the centred title. The close button, 72 wide and centred 60
  // from the right end, reaches 96 in, so the title's box stays clear of it.
  Label(bar, "Title", title, {0, 0}, {width - 220, 80}, 46, style.titleFont, {1, 1, 1, 1});
  return bar;
}

std::vector<ScaledPicture> FrameAndBar(const PanelStyle& style, Vec2 frame, float barWidth) {
  // Must name the same pictures and sizes as Block and TitleBar, or what is readied ahead is not
  // what gets drawn.
  return {{style.SpriteOf("Setting", "panel_bg"), frame}, {style.SpriteOf("Setting", "panel_header"), {barWidth, kBarHeight}}};
}

TableButton* CloseButton(Node* bar, float barWidth, const PanelStyle& style) {
  auto* close = TableButton::CreateIcon(bar, "BtnClose", Ui("Common.Close", "Close"),
                                        style.SpriteOf("Setting", "btn_close"), style.font,
                                        {barWidth / 2 - 60, 0}, 72);
  close->SetIconLayout(72, false);
  return close;
}

Node* PageHeader(Node* page, const std::string& title, const std::string& closeTarget,
                 std::function<void()> onClose, const PanelStyle& style) {
  Node* bar = TitleBar(page, title, 720, style);
  TableButton* close = CloseButton(bar, 720, style);
  close->onRelease = std::move(onClose);
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget(closeTarget, &close->GetNode());
  return bar;
}

void PlaceHeader(Node* bar, float width, float screenTop) {
  bar->SetSizeDelta({width, kBarHeight});
  // This is the bar's centre: with screenTop 640 it is 640 - 55 - 20 = 565, a gap of 20 above the
  // bar.
  bar->SetLocalPosition({0, screenTop - kBarHeight / 2 - 20, 0});
  if (Node* close = bar->Find("BtnClose")) close->SetLocalPosition({width / 2 - 60, 0, 0});
}

Text* Label(Node* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 box,
            float size, FontId font, Rgba color) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta(box);
  auto* label = node->AddComponent<Text>(text, font, size);
  label->color = color;
  label->shrinkToFit = true;
  // Lets a tap on a button's caption reach the button beneath.
  label->raycastTarget = false;
  return label;
}

TableButton* RowButton(Node* parent, const std::string& name, const std::string& caption,
                       const char* icon, float width, const PanelStyle& style,
                       std::shared_ptr<TextSizeGroup> captionSize) {
  auto* row = TableButton::Create(parent, name, "", style.SpriteOf("Setting", "tab_off"), style.font,
                                  {0, 0}, {width, kRowHeight});
  row->PressScale = 1.02f;
  if (auto* plate = row->GetNode().GetComponent<Image>()) {
    plate->sliced = plate->sprite.HasBorders();
    plate->color = plate->sprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.96f, 1};
  }
  float captionX = -width / 2 + 30;
  if (icon) {
    Node* picture = row->GetNode().CreateChild("Icon");
    picture->SetSizeDelta({56, 56});
    picture->SetLocalPosition({-width / 2 + 50, 0, 0});
    auto* image = picture->AddComponent<Image>(style.SpriteOf("Setting", icon));
    image->raycastTarget = false;
    // The missing icon's space is kept, so the caption starts where it does in rows that show one.
    if (!image->sprite.Valid()) picture->SetActive(false);
    captionX = -width / 2 + 95;
  }
  // The caption stops 150 short of the right end, clear of AddSwitch's picture, whose left edge is
  // 132 from it. For width 640 with an icon, captionX is -225, the box is 320 - 150 + 225 = 395
  // wide and its centre lies at -27.5.
  const float captionWidth = width / 2 - 150 - captionX;
  Text* label = Label(&row->GetNode(), "Caption", caption, {captionX + captionWidth / 2, 0},
                      {captionWidth, kRowHeight - 10}, 28, style.font, TablePopup::TextColor);
  label->hAlign = Text::HAlign::Left;
  label->wrap = true;
  label->maxLines = 2;
  if (captionSize) label->SetSizeGroup(std::move(captionSize));
  return row;
}

Image* AddSwitch(TableButton* row, float width, const PanelStyle& style) {
  Node* node = row->GetNode().CreateChild("Switch");
  node->SetSizeDelta({104, 56});
  node->SetLocalPosition({width / 2 - 80, 0, 0});
  // Starts as off whatever the setting is; SetSwitch then shows the real state.
  auto* image = node->AddComponent<Image>(style.SpriteOf("Setting", "switch_off"));
  image->raycastTarget = false;
  return image;
}

void SetSwitch(Image* image, bool on, const PanelStyle& style) {
  image->sprite = style.SpriteOf("Setting", on ? "switch_on" : "switch_off");
  if (!image->sprite.Valid()) image->color = on ? Rgba{0.25f, 0.72f, 0.31f, 1} : Rgba{0.62f, 0.66f, 0.72f, 1};
}

std::string Ui(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

}  // namespace tessaly::PageParts
