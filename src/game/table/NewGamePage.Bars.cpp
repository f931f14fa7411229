/*
 * Builds the score, moves and time counters plus the hint and game kind lines, then places them
 * for portrait or landscape. BuildCounters creates the nodes and keeps pointers to them;
 * LayoutCounters only moves, resizes and reparents those nodes, so it needs BuildCounters to have
 * run and can be called again when the orientation changes. In landscape the game kind and the
 * hint line share one row, and RefreshInfoLine decides whether the game kind is visible there.
 */
#include "game/table/NewGamePage.h"

#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kCaption{1, 1, 1, 0.72f};
constexpr Rgba kHintLine{1, 0.93f, 0.55f, 1};
constexpr Rgba kStripTint{0, 0, 0, 0.30f};
constexpr float kLandscapeRow = 27;

Text* AddText(Node* parent, const std::string& name, const std::string& value, FontId font,
              float size, Rgba color) {
  Node* node = parent->CreateChild(name);
  // The box is 1.3 times the font size high, so a size 20 caption gets 26 units.
  node->SetSizeDelta({200, size * 1.3f});
  auto* text = node->AddComponent<Text>(value, font, size);
  text->color = color;
  text->raycastTarget = false;
  return text;
}

// The caption is found by name but the value by position, so a cell must keep its caption as the
// first child and its value as the second.
Text* CellCaption(Node* cell) { return cell->Find("Caption")->GetComponent<Text>(); }
Text* CellValue(Node* cell) { return cell->Child(1)->GetComponent<Text>(); }

}  // namespace

void NewGamePage::BuildCounters() {
  countersStrip_ = topUI_->CreateChild("Strip");
  auto* strip = countersStrip_->AddComponent<Image>(artwork_->GetSprite("Setting", "panel_bg").sprite);
  strip->sliced = strip->sprite.HasBorders();
  strip->color = kStripTint;
  strip->raycastTarget = false;
  const char* captions[] = {"Score", "Moves", "Time"};
  const char* names[] = {"scoreValueNumber", "stepCountsNumber", "clockValueNumber"};
  const char* start[] = {"0", "0", "00:00:00"};
  std::array<Text*, 3> values{};
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cell = topUI_->CreateChild(std::string(captions[i]) + "Cell");
    AddText(cell, "Caption", captions[i], font_, 20, kCaption);
    values[i] = AddText(cell, names[i], start[i], titleFont_, 32, Rgba{1, 1, 1, 1});
    counterCells_[i] = cell;
  }
  scoreValueNumber_ = values[0];
  stepCountsNumber_ = values[1];
  clockValueNumber_ = values[2];
  hintText_ = AddText(topUI_, "HintDesc", "", font_, 26, kHintLine);
  gameInfoText_ = AddText(topUI_, "gameInfo", "", font_, 22, kCaption);
}

// Four rows of 27 (game kind, score, moves, time) plus 14 of margin give 122.
float NewGamePage::LandscapeCountersHeight() { return kLandscapeRow * 4 + 14; }

void NewGamePage::LayoutCounters() {
  Text* info = gameInfoText_;
  if (portrait_) {
    // One strip across the top: caption over value in three cells.
    countersStrip_->SetSizeDelta({680, 104});
    for (std::size_t i = 0; i < 3; ++i) {
      Node* cell = counterCells_[i];
      // The three cells are centred at -220, 0 and 220 within the 680 wide strip.
      cell->SetLocalPosition({-220.0f + 220.0f * static_cast<float>(i), 0, 0});
      CellCaption(cell)->GetNode().SetLocalPosition({0, 22, 0});
      CellCaption(cell)->hAlign = Text::HAlign::Center;
      CellCaption(cell)->SetFontSize(20);
      CellValue(cell)->GetNode().SetLocalPosition({0, -13, 0});
      CellValue(cell)->hAlign = Text::HAlign::Center;
      CellValue(cell)->SetFontSize(32);
    }
    for (Text* line : {info, hintText_}) line->shrinkToFit = false;
    hintText_->SetFontSize(26);
    hintText_->GetNode().SetSizeDelta({600, 34});
    hintText_->GetNode().SetLocalPosition({0, -84, 0});
    // The game kind sits just above the buttons.
    info->GetNode().SetParent(bottomUI_, false);
    info->SetFontSize(22);
    info->GetNode().SetSizeDelta({400, 30});
    info->GetNode().SetLocalPosition({0, 110, 0});
    return;
  }
  // A narrow card in the strip right of the columns: the game kind (or the hint line while
  // hints run) over three caption and value rows.
  const float width = countersStrip_->SizeDelta().x;
  const float inner = width - 20;
  const float rowSize = kLandscapeRow;
  // Portrait hangs this line under the bottom buttons, so it has to come back to the top card.
  info->GetNode().SetParent(topUI_, false);
  for (Text* line : {info, hintText_}) {
    line->GetNode().SetSizeDelta({inner, rowSize});
    // The shared line sits at 40.5 and the counters below follow at 13.5, -13.5 and -40.5, one row
    // of 27 apart.
    line->GetNode().SetLocalPosition({0, rowSize * 1.5f, 0});
    line->SetFontSize(16);
    line->shrinkToFit = true;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cell = counterCells_[i];
    cell->SetLocalPosition({0, rowSize * (0.5f - static_cast<float>(i)), 0});
    Node& caption = CellCaption(cell)->GetNode();
    // Caption and value both span the whole row; opposite alignment keeps them apart.
    caption.SetSizeDelta({inner, rowSize});
    caption.SetLocalPosition({0, 0, 0});
    CellCaption(cell)->hAlign = Text::HAlign::Left;
    CellCaption(cell)->SetFontSize(16);
    Node& value = CellValue(cell)->GetNode();
    value.SetSizeDelta({inner, rowSize});
    value.SetLocalPosition({0, 0, 0});
    CellValue(cell)->hAlign = Text::HAlign::Right;
    CellValue(cell)->SetFontSize(21);
  }
  RefreshInfoLine();
}

void NewGamePage::RefreshInfoLine() {
  // In landscape the hint line borrows the game kind's row.
  const bool show = portrait_ || hintText_->GetText().empty();
  // This runs every frame from Update, so the node is touched only when its visibility really
  // changes.
  if (gameInfoText_->GetNode().ActiveSelf() != show) gameInfoText_->GetNode().SetActive(show);
}

}  // namespace tessaly
