/*
 * Builds the table's three popups once and later fills, shows and hides them: a short alert, the
 * win notice and the panel for a game with no moves left. The popups live under the overlay
 * canvas, and their buttons call back into the page. Score, moves and time are copied into the
 * popup just before it opens, so they do not follow the game while it is up. BuildPanels has to
 * run before a popup is shown, hidden or refitted, since those methods use the stored pointers
 * directly.
 */
#include "game/table/NewGamePage.h"

#include <cmath>

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Vec2 kWideButton{440, 104};
constexpr Rgba kWinTitle{1, 1, 1, 1};

// The lines of a message, one Text each, centred around height y.
void AddLines(TablePopup& popup, const std::string& name, const std::string& message, float y,
              float size, FontId font, Rgba color) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Takes the text before each break; the piece after the last one is added below the loop. There
  // is therefore at least one line, which keeps lines.size() - 1 from wrapping, and a message
  // ending in a break gets an empty last line.
  for (std::size_t at; (at = message.find('\n', start)) != std::string::npos; start = at + 1) {
    lines.push_back(message.substr(start, at - start));
  }
  lines.push_back(message.substr(start));
  const float step = size * 1.35f;
  // Starts half the block's height above y. Two lines of size 26 have a step of 35.1, so around y
  // 222 they stand at 239.55 and 204.45.
  float first = y + step * static_cast<float>(lines.size() - 1) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    popup.AddText(name + std::to_string(i), lines[i], first - step * static_cast<float>(i), size,
                  font, color);
  }
}

// A little star that twinkles while the win notice is up.
void AddSpark(TablePopup& popup, const Sprite& spark, Vec2 at, float size, float delay) {
  // Without its sprite the star is left out entirely, as there is no plain shape to take its
  // place.
  if (!spark.Valid()) return;
  Node* node = popup.Box()->CreateChild("Spark");
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta({size, size});
  node->AddComponent<Image>(spark)->raycastTarget = false;
  popup.AddTwinkle(node, delay);
}

}  // namespace

void NewGamePage::BuildPanels() {
  BuildAlert();
  BuildWinNotice();
  BuildGameOverPanel();
}

// Returns the value texts in the order of the captions. FillStatRow writes by index, so a change
// of order here has to be made there too.
std::array<Text*, 3> NewGamePage::AddStatRow(TablePopup& popup, float y) {
  Node* well = popup.Box()->CreateChild("Stats");
  well->SetLocalPosition({0, y, 0});
  well->SetSizeDelta({500, 100});
  Sprite frame = artwork_->GetSprite("Setting", "tab_off").sprite;
  auto* image = well->AddComponent<Image>(frame);
  image->sliced = frame.HasBorders();
  // A missing frame sprite leaves a plain box, which gets a pale tint; a real frame keeps its own
  // colours through white.
  image->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.96f, 1};
  image->raycastTarget = false;
  const char* captions[] = {"Score", "Moves", "Time"};
  std::array<Text*, 3> values{};
  for (int i = 0; i < 3; ++i) {
    // The three columns fall at x -155, 0 and 155.
    const float x = -155.0f + 155.0f * static_cast<float>(i);
    Node* caption = well->CreateChild(std::string(captions[i]) + "Caption");
    caption->SetLocalPosition({x, 20, 0});
    auto* captionText = caption->AddComponent<Text>(captions[i], font_, 22);
    captionText->color = TablePopup::CaptionColor;
    captionText->raycastTarget = false;
    Node* value = well->CreateChild(std::string(captions[i]) + "Value");
    value->SetLocalPosition({x, -14, 0});
    values[static_cast<std::size_t>(i)] = value->AddComponent<Text>("0", titleFont_, 32);
    values[static_cast<std::size_t>(i)]->color = TablePopup::TextColor;
    values[static_cast<std::size_t>(i)]->raycastTarget = false;
  }
  return values;
}

// Uses the clock's stored text rather than formatting the time again, so the popup and the clock
// agree.
void NewGamePage::FillStatRow(const std::array<Text*, 3>& row) {
  SetText(row[0], std::to_string(score_));
  SetText(row[1], std::to_string(Progress().GameStep));
  SetText(row[2], clockText_);
}

// The header comes from the same sprite for every popup; only the frame varies with the arguments.
TablePopup::Look NewGamePage::PopupLook(const char* frameGroup, const char* frameName) {
  TablePopup::Look look;
  look.frame = artwork_->GetSprite(frameGroup, frameName).sprite;
  look.header = artwork_->GetSprite("Setting", "panel_header").sprite;
  look.titleFont = titleFont_;
  look.textFont = font_;
  return look;
}

void NewGamePage::BuildAlert() {
  alertPanel_ = TablePopup::Create(overlayCanvasRoot_, "AlertPopupPanel", {580, 330},
                                   PopupLook("Setting", "panel_bg"));
  // The lines start empty, and ShowAlert sets both their text and their height each time.
  for (std::size_t i = 0; i < alertLines_.size(); ++i) {
    alertLines_[i] = alertPanel_->AddText("Text" + std::to_string(i), "", 0, 30, font_);
  }
  auto* ok = alertPanel_->AddButton("btnOk", "OK", artwork_->GetSprite("Setting", "btn_blue").sprite,
                                    -82, {260, 100});
  ok->onRelease = [this] { CloseAlert(); };
}

void NewGamePage::BuildWinNotice() {
  TablePopup::Look look = PopupLook("WinGame", "win_panel");
  winNotice_ = TablePopup::Create(overlayCanvasRoot_, "WinNotice", {580, 500}, look);
  TablePopup& popup = *winNotice_;
  Node* box = popup.Box();
  // Half the box height of 500. Heights are counted from the middle of the box, so top - 250 puts
  // the stats at 0 and -top + 100 puts the button at -150. Change this together with the box size.
  const float top = 250;

  Sprite crown = artwork_->GetSprite("WinGame", "win_crow2").sprite;
  if (crown.Valid()) {
    Node* node = box->CreateChild("Crown");
    node->SetLocalPosition({0, top + 56, 0});
    node->SetSizeDelta({250, 200});
    node->AddComponent<Image>(crown)->raycastTarget = false;
    // The crown is centred 56 above the box edge and is 200 high, so it reaches 156 past it; the
    // overhang tells the popup about that extra height. Without the crown none is set.
    popup.SetOverhang(160);
  }
  Sprite spark = artwork_->GetSprite("WinGame", "spark").sprite;
  AddSpark(popup, spark, {-150, top + 120}, 56, 0);
  AddSpark(popup, spark, {160, top + 90}, 44, 0.35f);
  AddSpark(popup, spark, {-110, top + 20}, 34, 0.6f);
  AddSpark(popup, spark, {125, top + 175}, 36, 0.2f);

  Sprite ribbonSprite = artwork_->GetSprite("WinGame", "win_ribbon").sprite;
  Node* ribbon = box->CreateChild("Ribbon");
  ribbon->SetLocalPosition({0, top - 30, 0});
  ribbon->SetSizeDelta({560, 120});
  auto* ribbonImage = ribbon->AddComponent<Image>(ribbonSprite);
  ribbonImage->color = ribbonSprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.80f, 0.16f, 0.20f, 1};
  ribbonImage->raycastTarget = false;
  // The plain red bar that stands in for a missing ribbon is made smaller than the artwork, 480 by
  // 80 instead of 560 by 120.
  if (!ribbonSprite.Valid()) ribbon->SetSizeDelta({480, 80});
  Node* titleShadow = ribbon->CreateChild("TitleShadow");
  // Sits 3 units below the title, which is at 10, with the same text and size; a change to one
  // must be made to both.
  titleShadow->SetLocalPosition({0, 7, 0});
  auto* shadow = titleShadow->AddComponent<Text>("You won!", titleFont_, 46);
  shadow->color = Rgba{0.35f, 0, 0.05f, 0.45f};
  shadow->raycastTarget = false;
  Node* title = ribbon->CreateChild("Title");
  title->SetLocalPosition({0, 10, 0});
  auto* titleText = title->AddComponent<Text>("You won!", titleFont_, 46);
  titleText->color = kWinTitle;
  titleText->raycastTarget = false;

  popup.AddText("Message", "Every suit is home.", top - 130, 30, font_);
  winStats_ = AddStatRow(popup, top - 250);
  auto* next = popup.AddButton("btnNewGame", "New game",
                               artwork_->GetSprite("Setting", "btn_green").sprite, -top + 100, kWideButton);
  // The notice is hidden before the new game starts, and the game keeps the current play mode.
  next->onRelease = [this] {
    winNotice_->Hide();
    StartNewRandomGame(PlayMode());
  };
}

void NewGamePage::BuildGameOverPanel() {
  gameOverPanel_ = TablePopup::Create(overlayCanvasRoot_, "GameOverPanel", {600, 660},
                                      PopupLook("Setting", "panel_bg"));
  TablePopup& popup = *gameOverPanel_;
  popup.SetTitle("No more moves");
  AddLines(popup, "Message", "The stock is empty and no card can move.\nUndo a few moves or try again.",
           222, 26, font_, TablePopup::TextColor);
  gameOverStats_ = AddStatRow(popup, 110);
  auto pill = [this](const char* name) { return artwork_->GetSprite("Setting", name).sprite; };
  // The buttons are 114 apart and 104 high, which leaves 10 units between them.
  auto* replay = popup.AddButton("btnReplay", "Replay this deal", pill("btn_green"), -16, kWideButton);
  auto* fresh = popup.AddButton("btnNewGame", "New game", pill("btn_blue"), -130, kWideButton);
  auto* back = popup.AddButton("btnContinue", "Back to the table", pill("btn_orange"), -244, kWideButton);
  replay->onRelease = [this] { GameOverReplay(); };
  fresh->onRelease = [this] { GameOverNewGame(); };
  back->onRelease = [this] { GameOverContinue(); };
}

// A ShowAlert service, when one is set, takes over and the built-in popup stays closed. The key is
// stored before that choice, so it is kept in both cases until CloseAlert clears it. A name
// without its own text shows the key itself.
void NewGamePage::ShowAlert(const std::string& name) {
  alertKey_ = "Alert." + name;
  if (services_.ShowAlert) {
    services_.ShowAlert(alertKey_);
    return;
  }
  // Texts by key until the localisation files are in; a line break splits a long one.
  std::string text = name == "EmptyDealCard" ? "Fill every empty column\nbefore dealing a new row."
                                             : alertKey_;
  // Only the first break splits the text. Without one, cut is npos, so the first substr takes the
  // whole text and the second line is empty.
  std::size_t cut = text.find('\n');
  std::array<std::string, 2> lines{text.substr(0, cut),
                                   cut == std::string::npos ? "" : text.substr(cut + 1)};
  const float step = lines[1].empty() ? 0 : 21;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SetText(alertLines_[i], lines[i]);
    // Two lines stand at 79 and 37, evenly around 58; a single line has a step of 0 and stays at
    // 58.
    alertLines_[i]->GetNode().SetLocalPosition({0, 58 + (i == 0 ? step : -step), 0});
  }
  alertPanel_->Show();
}

void NewGamePage::CloseAlert() {
  alertKey_.clear();
  alertPanel_->Hide();
}

void NewGamePage::ShowWinNotice() {
  FillStatRow(winStats_);
  winNotice_->Show();
}

void NewGamePage::ShowGameOverPanel() {
  FillStatRow(gameOverStats_);
  gameOverPanel_->Show();
}

// The alert goes through CloseAlert rather than a plain Hide, so that its key is cleared as well.
void NewGamePage::HidePanels() {
  winNotice_->Hide();
  gameOverPanel_->Hide();
  CloseAlert();
}

void NewGamePage::RefitPanels() {
  for (TablePopup* popup : {alertPanel_, winNotice_, gameOverPanel_}) popup->Refit();
}

// Both questions test the pointer first, so they can be asked before the panels are built and then
// answer false.
bool NewGamePage::GameOverPanelShown() const { return gameOverPanel_ && gameOverPanel_->Shown(); }
bool NewGamePage::WinNoticeShown() const { return winNotice_ && winNotice_->Shown(); }

}  // namespace tessaly
