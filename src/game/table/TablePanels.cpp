/*
 * Builds and runs the two popups of the table, the alert and the panel shown when no move is left.
 * Both are created once on the overlay canvas, so nodes, fonts and artwork must be ready before,
 * and are then only shown, hidden and refilled. Showing the game over panel also takes the back
 * key, and hiding it gives the key back. Button presses close a popup or go on to the page or the
 * game outcome.
 */
#include "game/table/TablePanels.h"

#include <vector>

#include "game/table/GameOutcome.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "language/LanguageService.h"
#include "records/AppGameData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Vec2 kWideButton{440, 104};

}  // namespace

// A button of a hidden popup counts as absent, so nobody can aim at something that is not on the
// screen.
TableButton* ShownPopupButton(const TablePopup* popup, const char* path) {
  if (!popup || !popup->Shown()) return nullptr;
  Node* node = popup->GetNode().Find(path);
  return node ? node->GetComponent<TableButton>() : nullptr;
}

TablePopup::Look TablePanels::PopupLook(const char* frameGroup, const char* frameName) const {
  TablePopup::Look look;
  look.frame = ctx_.artwork->GetSprite(frameGroup, frameName).sprite;
  look.header = ctx_.artwork->GetSprite("Setting", "panel_header").sprite;
  look.titleFont = ctx_.nodes->TitleFont();
  look.textFont = ctx_.nodes->Font();
  return look;
}

// Returns the three value labels in the order score, moves, time. FillStatRow writes by that
// index, so captions, keys and values have to keep the same order.
std::array<Text*, 3> TablePanels::AddStatRow(TablePopup& popup, float y) const {
  Node* well = popup.Box()->CreateChild("Stats");
  well->SetLocalPosition({0, y, 0});
  well->SetSizeDelta({500, 100});
  Sprite frame = ctx_.artwork->GetSprite("Setting", "tab_off").sprite;
  auto* image = well->AddComponent<Image>(frame);
  image->sliced = frame.HasBorders();
  // White leaves the sprite's own colours as they are; without a sprite a pale plain plate is
  // drawn instead.
  image->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.96f, 1};
  image->raycastTarget = false;
  const char* captions[] = {"Score", "Moves", "Time"};
  const char* keys[] = {"Win.Score", "Win.Moves", "Win.Time"};
  std::array<Text*, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Spreads the three columns evenly around the centre, at -155, 0 and 155.
    const float x = -155.0f + 155.0f * static_cast<float>(i);
    Node* caption = well->CreateChild(std::string(captions[i]) + "Caption");
    caption->SetLocalPosition({x, 20, 0});
    auto* captionText = caption->AddComponent<Text>(
        LanguageService::Instance().GetStringFromFile("UI", keys[i], captions[i]),
        ctx_.nodes->Font(), 22);
    captionText->color = TablePopup::CaptionColor;
    captionText->raycastTarget = false;
    Node* value = well->CreateChild(std::string(captions[i]) + "Value");
    value->SetLocalPosition({x, -14, 0});
    values[i] = value->AddComponent<Text>("0", ctx_.nodes->TitleFont(), 32);
    values[i]->color = TablePopup::TextColor;
    values[i]->raycastTarget = false;
  }
  return values;
}

// Reads the live values at each call. SetText skips labels that already show the right text, so
// calling this often costs little.
void TablePanels::FillStatRow(const std::array<Text*, 3>& row) const {
  TableNodes::SetText(row[0], std::to_string(ctx_.counters->Score()));
  TableNodes::SetText(row[1], std::to_string(ctx_.progress.GameStep));
  TableNodes::SetText(row[2], ctx_.counters->ClockText());
}

// The lines are created empty, as ShowAlert writes their text and places them each time.
void TablePanels::BuildAlert() {
  FontId font = ctx_.nodes->Font();
  alertPanel_ = TablePopup::Create(ctx_.nodes->OverlayRoot(), "AlertPopupPanel", {580, 330},
                                   PopupLook("Setting", "panel_bg"));
  for (std::size_t i = 0; i < alertLines_.size(); ++i) {
    alertLines_[i] = alertPanel_->AddText("Text" + std::to_string(i), "", 0, 30, font);
  }
  auto* ok = alertPanel_->AddButton(
      "btnOk", LanguageService::Instance().GetStringFromFile("UI", "Common.OK", "OK"),
      ctx_.artwork->GetSprite("Setting", "btn_blue").sprite, -82, {260, 100});
  ok->onRelease = [this] { CloseAlert(); };
}

// The handlers keep references to the outcome and the page taken at build time. ctx_.outcome must
// therefore be set before this runs, and both objects have to live as long as the buttons do.
void TablePanels::BuildGameOverPanel() {
  gameOverPanel_ = TablePopup::Create(ctx_.nodes->OverlayRoot(), "GameOverPanel", {600, 770},
                                      PopupLook("Setting", "panel_bg"));
  TablePopup& popup = *gameOverPanel_;
  const LanguageService& texts = LanguageService::Instance();
  popup.SetTitle(texts.GetStringFromFile("UI", "GameOver.Title", "No more moves"));
  // One paragraph, wrapped to the box and smaller when a language needs more lines.
  Text* message =
      popup.AddText("Message",
                    texts.GetStringFromFile(
                        "UI", "GameOver.Message",
                        "The stock is empty and no card can move.\nUndo a few moves or try again."),
                    268, 26, ctx_.nodes->Font(), TablePopup::TextColor);
  message->wrap = true;
  message->GetNode().SetSizeDelta({520, 110});
  gameOverStats_ = AddStatRow(popup, 158);
  auto pill = [this](const char* name) { return ctx_.artwork->GetSprite("Setting", name).sprite; };
  auto* rewind = popup.AddButton(
      "btnRewind",
      texts.GetStringFromFile("UI", "Play.Rewind", "Rewind to the last winnable position"),
      pill("btn_purple"), 39, kWideButton);
  // The longest label of the four: on two lines it reads at about the others' size.
  for (const char* part : {"Text", "Shadow"}) {
    // The label is drawn twice, as text and as shadow. Both need the same wrapping, or the shadow
    // would break at other words than the text above it.
    Text* label = rewind->GetNode().Find(part)->GetComponent<Text>();
    label->wrap = true;
    label->maxLines = 2;
  }
  // The four buttons sit 114 apart (39, -75, -189, -303), which leaves a gap of 10 between buttons
  // 104 high.
  auto* replay = popup.AddButton(
      "btnReplay", texts.GetStringFromFile("UI", "GameOver.Replay", "Replay this deal"),
      pill("btn_green"), -75, kWideButton);
  auto* fresh =
      popup.AddButton("btnNewGame", texts.GetStringFromFile("UI", "GameOver.NewGame", "New game"),
                      pill("btn_blue"), -189, kWideButton);
  auto* back = popup.AddButton(
      "btnContinue", texts.GetStringFromFile("UI", "GameOver.Continue", "Back to the table"),
      pill("btn_orange"), -303, kWideButton);
  GameOutcome& outcome = *ctx_.outcome;
  NewGamePage& page = ctx_.page;
  rewind->onRelease = [&page] { page.RewindToWinnable(); };
  replay->onRelease = [&outcome] { outcome.GameOverReplay(); };
  fresh->onRelease = [&outcome] { outcome.GameOverNewGame(); };
  back->onRelease = [&outcome] { outcome.GameOverContinue(); };
}

void TablePanels::ShowAlert(const std::string& name) {
  // The key is recorded before the branch, so it is known also when the service shows the message.
  // It stays set until CloseAlert clears it.
  alertKey_ = "Alert." + name;
  if (ctx_.services.ShowAlert) {
    ctx_.services.ShowAlert(alertKey_);
    return;
  }
  // Without the message box of the panels: the text of the key; a line break splits a long one.
  std::string text = LanguageService::Instance().GetStringFromFile(
      "UI", alertKey_,
      name == "EmptyDealCard" ? "Fill every empty column\nbefore dealing a new row." : alertKey_);
  // Only the first line break splits the text; further ones stay inside the second line. Without a
  // break the whole text becomes the first line and the second is empty.
  std::size_t cut = text.find('\n');
  std::array<std::string, 2> lines{text.substr(0, cut),
                                   cut == std::string::npos ? "" : text.substr(cut + 1)};
  // Two lines are placed at 79 and 37, evenly around 58; a single one sits at 58 itself.
  const float step = lines[1].empty() ? 0 : 21;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TableNodes::SetText(alertLines_[i], lines[i]);
    alertLines_[i]->GetNode().SetLocalPosition({0, 58 + (i == 0 ? step : -step), 0});
  }
  alertPanel_->Show();
}

// Forgets the key as well as hiding the popup, so an alert shown by the service is ended here too.
void TablePanels::CloseAlert() {
  alertKey_.clear();
  alertPanel_->Hide();
}

// Fills the figures before showing, since they may have changed since the panel was last open.
void TablePanels::ShowGameOverPanel() {
  FillStatRow(gameOverStats_);
  gameOverPanel_->Show();
  // The back key goes back to the table, as the panel's last button does.
  if (ctx_.services.RegisterBackKey && !backKeyRegistered_) {
    // The callback holds `this`, so the key has to be released before this object goes. The flag
    // keeps a second call from registering it twice.
    ctx_.services.RegisterBackKey(kGameOverBackKey, [this] { HideGameOverPanel(); });
    backKeyRegistered_ = true;
  }
}

void TablePanels::HideGameOverPanel() {
  gameOverPanel_->Hide();
  ReleaseBackKey();
}

// Does nothing unless this object registered the key, so hiding a panel that was never shown does
// not unregister anything.
void TablePanels::ReleaseBackKey() {
  if (!backKeyRegistered_) return;
  backKeyRegistered_ = false;
  if (ctx_.services.UnRegisterBackKey) ctx_.services.UnRegisterBackKey(kGameOverBackKey);
}

bool TablePanels::GameOverPanelShown() const { return gameOverPanel_ && gameOverPanel_->Shown(); }

// A hidden panel needs no update, as ShowGameOverPanel fills the row anyway.
void TablePanels::RefreshGameOverStats() {
  if (GameOverPanelShown()) FillStatRow(gameOverStats_);
}

// Also gives up the back key and clears the alert key. Both popups must have been built, as they
// are hidden without a check; Refit has the same need.
void TablePanels::HideAll() {
  HideGameOverPanel();
  CloseAlert();
}

void TablePanels::Refit() {
  for (TablePopup* popup : {alertPanel_, gameOverPanel_}) popup->Refit();
}

// Turns the dotted names into node paths inside the popups. Unknown names and buttons of a popup
// that is not shown both give null.
TableButton* TablePanels::Button(const std::string& name) const {
  if (name == "alert.ok") return ShownPopupButton(alertPanel_, "Box/btnOk");
  if (name == "gameover.rewind") return ShownPopupButton(gameOverPanel_, "Box/btnRewind");
  if (name == "gameover.replay") return ShownPopupButton(gameOverPanel_, "Box/btnReplay");
  if (name == "gameover.newgame") return ShownPopupButton(gameOverPanel_, "Box/btnNewGame");
  if (name == "gameover.continue") return ShownPopupButton(gameOverPanel_, "Box/btnContinue");
  return nullptr;
}

}  // namespace tessaly
