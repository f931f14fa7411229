/*
 * Makes rows of tabs and moves a single marker between them to show the choice. BuildRow returns a
 * Row of pointers to nodes that live under the parent, and Mark later works on that Row alone.
 * Slot numbers link the pieces: the label lists and ModeSlot must agree on their order.
 */
#include "panels/GameChoices.h"

#include "game/table/TableButton.h"
#include "language/LanguageService.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

GameChoices::Row GameChoices::BuildRow(Node* parent, const std::string& name,
                                       const std::vector<std::string>& labels,
                                       const std::vector<float>& xs, float y, Vec2 tabSize,
                                       const PanelStyle& style) {
  Row row;
  const Sprite tab = style.SpriteOf("Setting", "tab_off");
  // One group for the whole row, handed to each of its buttons; another row gets its own.
  const auto labelSize = std::make_shared<TextSizeGroup>();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The loop runs over the labels, so xs must hold a position for each of them.
    auto* button = TableButton::Create(parent, name + std::to_string(i), labels[i], tab,
                                       style.titleFont, {xs[i], y}, tabSize);
    auto* plate = button->GetNode().GetComponent<Image>();
    plate->sliced = tab.HasBorders();
    // A missing sprite leaves a plain pale plate, so the tab can still be seen.
    plate->color = tab.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.97f, 1};
    button->PressScale = 0.96f;
    Text* text = button->GetNode().Find("Text")->GetComponent<Text>();
    text->SetFontSize(26);
    // Leaves 8 free on each side: a tab 200 wide gives its label 184.
    text->GetNode().SetSizeDelta({tabSize.x - 16, tabSize.y});
    text->shrinkToFit = true;
    button->ShareLabelSize(labelSize);
    row.buttons.push_back(button);
    row.labels.push_back(text);
  }
  row.marker = parent->CreateChild(name + "Marker");
  row.marker->SetSizeDelta(tabSize);
  const Sprite on = style.SpriteOf("Setting", "tab_on");
  auto* image = row.marker->AddComponent<Image>(on);
  image->sliced = on.HasBorders();
  image->color = on.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.22f, 0.45f, 0.85f, 1};
  image->raycastTarget = false;
  return row;
}

void GameChoices::Mark(Row& row, int chosen) {
  // An index outside the row, or a row not built yet, leaves marker and colours as they were.
  if (chosen < 0 || chosen >= static_cast<int>(row.buttons.size())) return;
  Node& tab = row.buttons[static_cast<std::size_t>(chosen)]->GetNode();
  // The marker becomes a child of the chosen tab, so it follows that tab when it moves; its order
  // and position are then set afresh.
  row.marker->SetParent(&tab, false);
  row.marker->SetSiblingIndex(0);  // under the label
  row.marker->SetLocalPosition({0, 0, 0});
  for (std::size_t i = 0; i < row.labels.size(); ++i) {
    row.labels[i]->color = static_cast<int>(i) == chosen ? ChosenColor : SettingPanelUnSelect;
  }
}

int GameChoices::ModeSlot(int playCardMode) {
  switch (playCardMode) {
    case 2: return 1;
    case 4: return 2;
    default: return 0;
  }
}

// The order must match ModeSlot, which maps 2 suits to slot 1 and 4 suits to slot 2.
std::vector<std::string> GameChoices::ModeLabels() {
  const LanguageService& texts = LanguageService::Instance();
  return {texts.GetStringFromFile("UI", "Mode.OneSuit", "1 Suit"),
          texts.GetStringFromFile("UI", "Mode.TwoSuits", "2 Suits"),
          texts.GetStringFromFile("UI", "Mode.FourSuits", "4 Suits")};
}

std::vector<std::string> GameChoices::DealLabels() {
  const LanguageService& texts = LanguageService::Instance();
  return {texts.GetStringFromFile("UI", "Deal.Random", "Random deal"),
          texts.GetStringFromFile("UI", "Deal.Winnable", "Winnable deal")};
}

}  // namespace tessaly
