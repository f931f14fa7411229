#include "panels/PageParts.h"

#include "game/table/TableButton.h"
#include "language/LanguageService.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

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
  Label(bar, "Title", title, {0, 0}, {width - 220, 80}, 46, style.titleFont, {1, 1, 1, 1});
  return bar;
}

TableButton* CloseButton(Node* bar, float barWidth, const PanelStyle& style) {
  auto* close = TableButton::CreateIcon(bar, "BtnClose", Ui("Common.Close", "Close"),
                                        style.SpriteOf("Setting", "btn_close"), style.font,
                                        {barWidth / 2 - 60, 0}, 72);
  close->SetIconLayout(72, false);
  return close;
}

Text* Label(Node* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 box,
            float size, FontId font, Rgba color) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta(box);
  auto* label = node->AddComponent<Text>(text, font, size);
  label->color = color;
  label->shrinkToFit = true;
  label->raycastTarget = false;
  return label;
}

std::string Ui(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

}  // namespace tessaly::PageParts
