/*
 * Creates the four buttons of the bottom row and the two of the top bar, ties their release
 * actions to the page, and places them for portrait or landscape. Build must run first, since
 * placing, lookup and the undo state all read the pointers it fills. The Place methods only move
 * and size existing buttons, so they can run again whenever the orientation changes. The two
 * reminder dots are children of their buttons, shown and hidden through their active flag.
 */
#include "game/table/TableButtons.h"

#include <algorithm>
#include <memory>

#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "language/LanguageService.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

namespace {
constexpr float kButtonIcon = 80;
constexpr float kPortraitX[] = {-258, -86, 86, 258};
// Same order as buttons_, because Find returns the button at the index of the matching name; kUndo
// is the index of "undo" in it.
const char* const kNames[] = {"home", "newgame", "hint", "undo"};
constexpr std::size_t kUndo = 3;
// The top bar's round buttons stand at its two ends, their centres this far from its middle.
constexpr float kTopIcon = 72;
constexpr float kTopX = 310;

// A reminder dot on an icon's top right corner, sized with the icon.
Node* AddDot(TableButton* button, const char* name, const Sprite& dot) {
  Node* node = button->GetNode().CreateChild(name);
  // With a zero size delta the anchors alone set the size: 0.98 - 0.72 is 26% of each side, about
  // 21 units on an 80-unit square button, and it follows every later resize.
  node->SetAnchors({0.72f, 0.72f}, {0.98f, 0.98f});
  node->SetSizeDelta({0, 0});
  auto* image = node->AddComponent<Image>(dot);
  // White leaves the picture's own colours; without a picture the image is tinted red so that the
  // dot can still be seen.
  image->color = dot.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.9f, 0.15f, 0.15f, 1};
  // The dot lies over the button's corner and must not take presses meant for the button.
  image->raycastTarget = false;
  return node;
}
}  // namespace

void TableButtons::Build() {
  Node* row = ctx_.nodes->BottomUI();
  FontId font = ctx_.nodes->Font();
  auto icon = [this](const char* name) {
    return ctx_.artwork->GetSprite("NewGamePage", name).sprite;
  };
  const LanguageService& texts = LanguageService::Instance();
  TableButton* home =
      TableButton::CreateIcon(row, "btnHome", texts.GetStringFromFile("UI", "Play.Home", "Home"),
                              icon("btn_home"), font, {kPortraitX[0], 0}, kButtonIcon);
  TableButton* start = TableButton::CreateIcon(
      row, "btnStartGame", texts.GetStringFromFile("UI", "Play.NewGame", "New game"),
      icon("btn_newgame"), font, {kPortraitX[1], 0}, kButtonIcon);
  TableButton* hint =
      TableButton::CreateIcon(row, "btnHint", texts.GetStringFromFile("UI", "Play.Hint", "Hint"),
                              icon("btn_hint"), font, {kPortraitX[2], 0}, kButtonIcon);
  TableButton* undo =
      TableButton::CreateIcon(row, "btnPopStep", texts.GetStringFromFile("UI", "Play.Undo", "Undo"),
                              icon("btn_undo"), font, {kPortraitX[3], 0}, kButtonIcon);
  // The actions refer to the page itself, not to this object, so the page must outlive the
  // buttons.
  NewGamePage& page = ctx_.page;
  home->onRelease = [&page] { page.OnHomeRelease(); };
  start->onRelease = [&page] { page.OnStartGameRelease(); };
  hint->onRelease = [&page] { page.OnHintRelease(); };
  undo->onRelease = [&page] { page.OnPopStepRelease(); };
  undo->PerTimeAction = [&page] { page.OnPopStepRelease(); };
  // This order is relied on by kPortraitX, kNames, kUndo and the fixed index 1 in Find; change
  // them together.
  buttons_ = {home, start, hint, undo};
  // The row's captions read at one size, the smallest that fits each of them.
  const auto captions = std::make_shared<TextSizeGroup>();
  for (TableButton* button : buttons_) button->ShareLabelSize(captions);

  // The daily challenge's reminder (small in landscape with its icon).
  redPoint_ = AddDot(start, "redPoint", icon("red_point"));
  RefreshDailyRedPoint();
  BuildTopBar();
}

void TableButtons::BuildTopBar() {
  Node* bar = ctx_.nodes->TopUI();
  FontId font = ctx_.nodes->Font();
  auto icon = [this](const char* name) {
    return ctx_.artwork->GetSprite("NewGamePage", name).sprite;
  };
  const LanguageService& texts = LanguageService::Instance();
  // Round icons without labels; the labels serve only the plain stand-ins drawn when the
  // pictures are missing.
  settings_ = TableButton::CreateIcon(bar, "btnSetting",
                                      texts.GetStringFromFile("UI", "Home.Settings", "Settings"),
                                      icon("btn_settings"), font, {-kTopX, 0}, kTopIcon);
  style_ = TableButton::CreateIcon(bar, "btnTheme", texts.GetStringFromFile("UI", "Home.Style", "Style"),
                                   icon("btn_style"), font, {kTopX, 0}, kTopIcon);
  NewGamePage& page = ctx_.page;
  settings_->onRelease = [&page] { page.OnSettingRelease(); };
  style_->onRelease = [&page] { page.OnMapBtnRelease(); };
  settingNoticePoint_ = AddDot(settings_, "SettingNoticePoint", icon("red_point"));
  // Hidden until a caller asks for it: unlike the daily dot, its state does not come from the
  // progress record.
  settingNoticePoint_->SetActive(false);
}

void TableButtons::ShowSettingNotice(bool show) {
  // Before Build there is no dot, and the call does nothing.
  if (settingNoticePoint_) settingNoticePoint_->SetActive(show);
}

bool TableButtons::SettingNoticeShown() const {
  return settingNoticePoint_ && settingNoticePoint_->ActiveSelf();
}

bool TableButtons::DailyRedPointShown() const { return redPoint_ && redPoint_->ActiveSelf(); }

void TableButtons::RefreshDailyRedPoint() {
  if (redPoint_) redPoint_->SetActive(ctx_.progress.TodayShowDaily);
}

float TableButtons::PlacePortrait() {
  float top = 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    TableButton* button = buttons_[i];
    if (button->HasIcon()) {
      // Icon above its label, clear of the bottom edge.
      button->GetNode().SetLocalPosition({kPortraitX[i], 34, 0});
      button->SetIconLayout(kButtonIcon, true);
    } else {
      button->GetNode().SetLocalPosition({kPortraitX[i], 0, 0});
      button->GetNode().SetSizeDelta({190, 76});
    }
    // A pressed button grows a little.
    const Node& node = button->GetNode();
    // Measured after the layout above has set position and size. A plain button at height 0 and 76
    // tall contributes 38 times its PressScale; top starts at 0, so the result is never negative.
    top = std::max(top, node.LocalPosition().y + node.SizeDelta().y / 2 * button->PressScale);
  }
  return top;
}

float TableButtons::PlaceLandscape(float x, float y, float iconSize, float step, int perRow) {
  const std::size_t count = buttons_.size();
  // A perRow of zero or less counts as one, which also keeps the divisions below from dividing by
  // zero.
  const std::size_t row = static_cast<std::size_t>(std::max(1, perRow));
  // Rounds up: four buttons at three to a row give (4 + 2) / 3 = 2 rows.
  const std::size_t rows = (count + row - 1) / row;
  // The index of a full row's centre. Four to a row gives 1.5, so the columns stand at -1.5, -0.5,
  // 0.5 and 1.5 steps; a shorter last row starts at the same left column rather than being
  // centred.
  const float middle = static_cast<float>(std::min(row, count) - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    TableButton* button = buttons_[i];
    // In reading order: the first row on top, the last one at y.
    const float column = static_cast<float>(i % row) - middle;
    // Integer division gives the row number. With two rows of three, button 0 stands at y + step
    // and button 3 at y.
    const float rowY = y + step * static_cast<float>(rows - 1 - i / row);
    button->GetNode().SetLocalPosition({x + step * column, rowY, 0});
    if (button->HasIcon()) {
      button->SetIconLayout(iconSize, false);
    } else {
      // Four units less than the step, so that plain neighbours do not touch.
      button->GetNode().SetSizeDelta({step - 4, 44});
    }
  }
  return y + step * static_cast<float>(rows - 1) + iconSize / 2;
}

float TableButtons::PlaceTopPortrait() {
  float inner = kTopX;
  for (TableButton* button : TopBarButtons()) {
    const float side = button == settings_ ? -1.0f : 1.0f;
    button->GetNode().SetLocalPosition({side * kTopX, 0, 0});
    if (button->HasIcon()) {
      button->SetIconLayout(kTopIcon, false);
    } else {
      button->GetNode().SetSizeDelta({kTopIcon * 1.2f, kTopIcon * 0.9f});
    }
    // Keeps the edge nearest the middle, with the growth of a pressed button counted in. A plain
    // button is 86.4 wide, so at a PressScale of 1 its inner edge is 310 - 43.2 = 266.8.
    inner = std::min(inner, kTopX - button->GetNode().SizeDelta().x / 2 * button->PressScale);
  }
  return inner;
}

void TableButtons::PlaceTopLandscape(float x, float y, float iconSize, float step) {
  for (TableButton* button : TopBarButtons()) {
    // Each button stands half a step from x, which puts their centres one full step apart.
    const float side = button == settings_ ? -0.5f : 0.5f;
    button->GetNode().SetLocalPosition({x + side * step, y, 0});
    if (button->HasIcon()) {
      button->SetIconLayout(iconSize, false);
    } else {
      button->GetNode().SetSizeDelta({step - 4, 44});
    }
  }
}

TableButton* TableButtons::Find(const std::string& name) const {
  if (name == "table.settings") return settings_;
  if (name == "table.style") return style_;
  // A second name for the button that "newgame" finds in the loop below.
  if (name == "startgame") return buttons_[1];
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (name == kNames[i]) return buttons_[i];
  }
  return nullptr;
}

bool TableButtons::UndoUsable() const { return buttons_[kUndo] && buttons_[kUndo]->Usable(); }

void TableButtons::SetUndoUsable(bool usable) {
  if (buttons_[kUndo]) buttons_[kUndo]->SetUsable(usable);
}

}  // namespace tessaly
