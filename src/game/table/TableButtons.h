#pragma once
// The table's buttons with their actions and their places in either orientation: the row of
// home, new game, hint and undo (listed in the order keyboard focus visits them), and the
// settings and style buttons at the two ends of the top bar.

#include <array>
#include <string>

namespace tessaly {

class Node;
class TableButton;
struct TableContext;

class TableButtons {
 public:
  explicit TableButtons(TableContext& context) : ctx_(context) {}

  void Build();
  // Portrait: a row along the bottom, icons above their labels.
  // Returns the top of the row, in the bottom bar's units.
  float PlacePortrait();
  // Landscape: icons side by side around x, perRow to a row, the last row at height y and the
  // rows above it one step apart; returns the height of the top row's top edge.
  float PlaceLandscape(float x, float y, float iconSize, float step, int perRow = 4);
  // Portrait: settings at the top bar's left end, style at its right end, centred on the bar.
  // Returns how far from the bar's middle their inner edges stand.
  float PlaceTopPortrait();
  // Landscape: settings and style side by side around (x, y) of the top bar's frame.
  void PlaceTopLandscape(float x, float y, float iconSize, float step);
  // Settings then style.
  std::array<TableButton*, 2> TopBarButtons() const { return {settings_, style_}; }

  // "home", "newgame" (also "startgame"), "hint", "undo", "table.settings", "table.style";
  // nullptr for another name.
  TableButton* Find(const std::string& name) const;
  // Left to right: home, new game, hint, undo.
  const std::array<TableButton*, 4>& InFocusOrder() const { return buttons_; }

  bool UndoUsable() const;
  void SetUndoUsable(bool usable);
  // Shows the daily reminder dot exactly while the progress record's TodayShowDaily is set.
  void RefreshDailyRedPoint();
  bool DailyRedPointShown() const;
  // The notice dot on the settings button.
  void ShowSettingNotice(bool show);
  bool SettingNoticeShown() const;

 private:
  TableContext& ctx_;
  std::array<TableButton*, 4> buttons_{};  // btnHome, btnStartGame, btnHint, btnPopStep
  Node* redPoint_ = nullptr;
  TableButton* settings_ = nullptr;  // btnSetting
  TableButton* style_ = nullptr;     // btnTheme
  Node* settingNoticePoint_ = nullptr;

  void BuildTopBar();
};

}  // namespace tessaly
