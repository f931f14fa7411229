#pragma once
// The table's row of buttons: home, new game, hint and undo, with their actions and their places
// in either orientation. Buttons are listed in the order keyboard focus visits them.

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
  // Landscape: small icons side by side around x at height y; returns the height of their
  // top edge.
  float PlaceLandscape(float x, float y, float iconSize, float step);

  // "home", "newgame" (also "startgame"), "hint", "undo"; nullptr for another name.
  TableButton* Find(const std::string& name) const;
  // Left to right: home, new game, hint, undo.
  const std::array<TableButton*, 4>& InFocusOrder() const { return buttons_; }

  bool UndoUsable() const;
  void SetUndoUsable(bool usable);
  // Shows the daily reminder dot exactly while the progress record's TodayShowDaily is set.
  void RefreshDailyRedPoint();
  bool DailyRedPointShown() const;

 private:
  TableContext& ctx_;
  std::array<TableButton*, 4> buttons_{};  // btnHome, btnStartGame, btnHint, btnPopStep
  Node* redPoint_ = nullptr;
};

}  // namespace tessaly
