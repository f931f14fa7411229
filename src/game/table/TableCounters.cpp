/*
 * Creates the score, moves and clock cells with the hint and game-kind lines, lays them out for
 * either orientation, and updates their texts as the game runs. Build comes first, and SetStrip
 * must size the strip before Layout, which derives the cell widths from it. Score and clock are
 * held here and copied to the progress record by ScoreModify and Tick, while the move count is
 * kept in the record alone. Tick drives the clock, whose text is rewritten only when the whole
 * second changes.
 */
#include "game/table/TableCounters.h"

#include <cmath>

#include "game/engine/PlayTimeText.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "language/LanguageService.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/SaturatingCount.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kCaption{1, 1, 1, 0.72f};
constexpr Rgba kHintLine{1, 0.93f, 0.55f, 1};
constexpr Rgba kStripTint{0, 0, 0, 0.30f};
constexpr float kLandscapeRow = 24;
constexpr float kLandscapePadding = 10;
// Portrait: from the strip's ends to its cells, and the room the still-winnable mark takes.
constexpr float kPortraitPadding = 12;
constexpr float kPortraitMarkRoom = 48;
constexpr float kPortraitInfoY = 110;
constexpr float kPortraitInfoHeight = 30;

Text* AddText(Node* parent, const std::string& name, const std::string& value, FontId font,
              float size, Rgba color) {
  Node* node = parent->CreateChild(name);
  node->SetSizeDelta({200, size * 1.3f});
  auto* text = node->AddComponent<Text>(value, font, size);
  text->color = color;
  text->raycastTarget = false;
  return text;
}

Text* CellCaption(Node* cell) { return cell->Find("Caption")->GetComponent<Text>(); }
// The value's node name differs from cell to cell, so it is found as the second child; Build must
// therefore add the caption before the value.
Text* CellValue(Node* cell) { return cell->Child(1)->GetComponent<Text>(); }

}  // namespace

void TableCounters::Build() {
  Node* top = ctx_.nodes->TopUI();
  countersStrip_ = top->CreateChild("Strip");
  auto* strip =
      countersStrip_->AddComponent<Image>(ctx_.artwork->GetSprite("Setting", "panel_bg").sprite);
  strip->sliced = strip->sprite.HasBorders();
  strip->color = kStripTint;
  strip->raycastTarget = false;
  // These four arrays run in parallel: index i describes one cell, in the order score, moves, time
  // that counterCells_ and the three value pointers below keep.
  const char* captions[] = {"Score", "Moves", "Time"};
  const char* keys[] = {"Play.Score", "Play.Moves", "Play.Time"};
  const char* names[] = {"scoreValueNumber", "stepCountsNumber", "clockValueNumber"};
  const char* start[] = {"0", "0", "00:00:00"};
  std::array<Text*, 3> values{};
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cell = top->CreateChild(std::string(captions[i]) + "Cell");
    AddText(cell, "Caption",
            LanguageService::Instance().GetStringFromFile("UI", keys[i], captions[i]),
            ctx_.nodes->Font(), 20, kCaption);
    values[i] = AddText(cell, names[i], start[i], ctx_.nodes->TitleFont(), 32, Rgba{1, 1, 1, 1});
    counterCells_[i] = cell;
  }
  scoreValueNumber_ = values[0];
  stepCountsNumber_ = values[1];
  clockValueNumber_ = values[2];
  hintText_ = AddText(top, "HintDesc", "", ctx_.nodes->Font(), 26, kHintLine);
  gameInfoText_ = AddText(top, "gameInfo", "", ctx_.nodes->Font(), 22, kCaption);
}

// Four rows, the info line and the three counters, plus padding: 24 * 4 + 10 = 106.
float TableCounters::LandscapeHeight() { return kLandscapeRow * 4 + kLandscapePadding; }

// Four rows centred on the card stand at 36, 12, -12 and -36; this is the first, and
// LayoutLandscape places the others.
float TableCounters::LandscapeTopRowY() { return kLandscapeRow * 1.5f; }

float TableCounters::PortraitMarkInset() { return kPortraitPadding; }

float TableCounters::PortraitInfoTop() { return kPortraitInfoY + kPortraitInfoHeight / 2; }

void TableCounters::SetStrip(float width, float height) {
  countersStrip_->SetSizeDelta({width, height});
}

float TableCounters::StripWidth() const { return countersStrip_->SizeDelta().x; }

void TableCounters::MakeRoomForMark(bool room) {
  // An unchanged request costs no layout; a changed one repeats the layout for the orientation
  // Layout was last given.
  if (room == roomForMark_) return;
  roomForMark_ = room;
  Layout(portrait_);
}

void TableCounters::Layout(bool portrait) {
  // Stored before the layout runs, because LayoutLandscape ends in RefreshInfoLine, which reads
  // it.
  portrait_ = portrait;
  if (portrait) {
    LayoutPortrait();
  } else {
    LayoutLandscape();
  }
}

void TableCounters::LayoutPortrait() {
  // One strip across the top bar between its round buttons: caption over value in three
  // equal cells, which leave the strip's end to the still-winnable mark while it shows.
  const float width = countersStrip_->SizeDelta().x;
  const float markRoom = roomForMark_ ? kPortraitMarkRoom : 0;
  // A strip 516 wide gives cells of (516 - 24 - 48) / 3 = 148 with the mark, and 164 without it.
  const float cell = (width - 2 * kPortraitPadding - markRoom) / 3;
  const float markSide = ctx_.settings.PlayerLeftHand ? -1.0f : 1.0f;
  // The cells move away from the mark by half its room. With the mark on the right the middle is
  // -24, so the 148-wide cells centre on -172, -24 and 124 and end at 198, leaving 48 for the mark
  // and 12 of padding before the strip's end at 258.
  const float middle = -markSide * markRoom / 2;
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cellNode = counterCells_[i];
    cellNode->SetLocalPosition({middle + cell * (static_cast<float>(i) - 1), 0, 0});
    for (Text* text : {CellCaption(cellNode), CellValue(cellNode)}) {
      text->hAlign = Text::HAlign::Center;
      text->shrinkToFit = true;
    }
    CellCaption(cellNode)->GetNode().SetLocalPosition({0, 22, 0});
    CellCaption(cellNode)->GetNode().SetSizeDelta({cell - 8, 26});
    CellCaption(cellNode)->SetFontSize(20);
    CellValue(cellNode)->GetNode().SetLocalPosition({0, -13, 0});
    CellValue(cellNode)->GetNode().SetSizeDelta({cell - 8, 42});
    CellValue(cellNode)->SetFontSize(32);
  }
  Text* info = gameInfoText_;
  // Landscape turns shrinking on for these two lines, so it has to be turned off again here.
  for (Text* line : {info, hintText_}) line->shrinkToFit = false;
  hintText_->SetFontSize(26);
  hintText_->GetNode().SetSizeDelta({600, 34});
  hintText_->GetNode().SetLocalPosition({0, -84, 0});
  // The game kind sits just above the buttons.
  info->GetNode().SetParent(ctx_.nodes->BottomUI(), false);
  info->SetFontSize(22);
  info->GetNode().SetSizeDelta({400, kPortraitInfoHeight});
  info->GetNode().SetLocalPosition({0, kPortraitInfoY, 0});
}

void TableCounters::LayoutLandscape() {
  // A narrow card in the strip right of the columns: the game kind (or the hint line while
  // hints run) over three caption and value rows.
  const float width = countersStrip_->SizeDelta().x;
  const float inner = width - 20;
  const float rowSize = kLandscapeRow;
  gameInfoText_->GetNode().SetParent(ctx_.nodes->TopUI(), false);
  // The lines lose 26 units and shift left by 13, which keeps their left edge in place. In a card
  // 200 wide they run from -90 to 64 instead of to 90.
  const float mark = roomForMark_ ? 26 : 0;
  for (Text* line : {gameInfoText_, hintText_}) {
    line->GetNode().SetSizeDelta({inner - mark, rowSize});
    line->GetNode().SetLocalPosition({-mark / 2, LandscapeTopRowY(), 0});
    line->SetFontSize(16);
    line->shrinkToFit = true;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    Node* cell = counterCells_[i];
    // Rows at 12, -12 and -36, directly under the info line at 36.
    cell->SetLocalPosition({0, rowSize * (0.5f - static_cast<float>(i)), 0});
    Node& caption = CellCaption(cell)->GetNode();
    caption.SetSizeDelta({inner, rowSize});
    caption.SetLocalPosition({0, 0, 0});
    // Caption and value both span the full row and share it by aligning to opposite ends.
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

void TableCounters::RefreshInfoLine() {
  // In portrait both lines have their own place; in landscape they overlap, so the game kind shows
  // only while the hint text is empty.
  const bool show = portrait_ || hintText_->GetText().empty();
  if (gameInfoText_->GetNode().ActiveSelf() != show) gameInfoText_->GetNode().SetActive(show);
}

void TableCounters::ScoreModify(int score) {
  // The argument is a change, not a new total, so zero leaves both the record and the label alone.
  if (score == 0) return;
  score_ = SaturatingAdd(score_, score);
  ctx_.progress.GameScore = score_;
  TableNodes::SetText(scoreValueNumber_, std::to_string(score_));
}

void TableCounters::StepModify(int step) {
  // The record holds the only copy of the move count, so a step of 0 serves to redraw the label
  // from it.
  ctx_.progress.GameStep = SaturatingAdd(ctx_.progress.GameStep, step);
  TableNodes::SetText(stepCountsNumber_, std::to_string(ctx_.progress.GameStep));
}

void TableCounters::StartFrom(int score, float seconds) {
  score_ = score;
  StepModify(0);
  TableNodes::SetText(scoreValueNumber_, std::to_string(score_));
  clockTime_ = seconds;
  // Forced, because the label may still show another game's text even when the whole second
  // happens to match.
  CalculateTime(clockTime_, true);
}

void TableCounters::ResumeFrom(int score, float seconds, const std::string& clockText) {
  StepModify(0);
  score_ = score;
  TableNodes::SetText(scoreValueNumber_, std::to_string(score_));
  clockTime_ = seconds;
  // Marks this second as already shown, so the given text stays until the next one: a game resumed
  // at 75.4 keeps it until the clock reaches 76.
  lasttotalTime_ = clockTime_;
  clockText_ = clockText;
  TableNodes::SetText(clockValueNumber_, clockText_);
}

void TableCounters::Clear() {
  // Sets only the label: StepModify(0) would show the record's count, which is not reset here.
  TableNodes::SetText(stepCountsNumber_, "0");
  TableNodes::SetText(scoreValueNumber_, "0");
  score_ = 0;
  clockTime_ = 0;
  CalculateTime(0, true);
}

void TableCounters::Tick(float dt) {
  if (ctx_.progress.StartPlayGame) clockTime_ += dt;
  CalculateTime(clockTime_, false);
  ctx_.progress.GameTimeShow = clockText_;
  // Fractions are dropped, so 75.9 is recorded as 75.
  ctx_.progress.GameTotalTime = static_cast<int>(clockTime_);
}

void TableCounters::CalculateTime(double totalTime, bool reset) {
  // Going from 12.2 to 12.9 changes nothing; reaching 13.0 rewrites the text. The last shown time
  // starts at -1, so the first call of a new object gets through.
  if (!reset && std::floor(totalTime) == std::floor(lasttotalTime_)) return;
  clockText_ = CalculatePlayTime(static_cast<float>(totalTime), true);
  TableNodes::SetText(clockValueNumber_, clockText_);
  lasttotalTime_ = totalTime;
}

void TableCounters::SetGameKind(const std::string& text) {
  TableNodes::SetText(gameInfoText_, text);
}

// Only the text changes here; in landscape RefreshInfoLine must follow, so that the game kind
// gives up its row or takes it back.
void TableCounters::SetHintLine(const std::string& text) { TableNodes::SetText(hintText_, text); }

}  // namespace tessaly
