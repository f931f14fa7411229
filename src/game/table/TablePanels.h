#pragma once
// The table's own popups: the message box and the game-over panel with its four choices,
// and the score, moves and time row of the game-over panel.

#include <array>
#include <string>

#include "game/table/TablePopup.h"

namespace tessaly {

class TableButton;
class Text;
struct TableContext;

class TablePanels {
 public:
  explicit TablePanels(TableContext& context) : ctx_(context) {}

  void BuildAlert();
  void BuildGameOverPanel();

  // The look of a popup framed by the named picture.
  TablePopup::Look PopupLook(const char* frameGroup, const char* frameName) const;
  // A row of score, moves and time cells in a popup, centred at height y.
  std::array<Text*, 3> AddStatRow(TablePopup& popup, float y) const;
  void FillStatRow(const std::array<Text*, 3>& row) const;

  // Shows the message box keyed "Alert.<name>" (through the services when they have one).
  void ShowAlert(const std::string& name);
  void CloseAlert();
  const std::string& AlertKey() const { return alertKey_; }

  void ShowGameOverPanel();
  void HideGameOverPanel();
  bool GameOverPanelShown() const;
  // A lost game's clock runs on behind its panel.
  void RefreshGameOverStats();

  void HideAll();
  void Refit();
  // "alert.ok", "gameover.rewind", "gameover.replay", "gameover.newgame", "gameover.continue"
  // while shown.
  TableButton* Button(const std::string& name) const;

 private:
  TableContext& ctx_;
  TablePopup* alertPanel_ = nullptr;
  std::array<Text*, 2> alertLines_{};
  std::string alertKey_;
  TablePopup* gameOverPanel_ = nullptr;
  bool backKeyRegistered_ = false;
  static constexpr const char* kGameOverBackKey = "GameOverPanel";

  void ReleaseBackKey();
  std::array<Text*, 3> gameOverStats_{};
};

// The button at path in the popup's box while the popup is shown, else nullptr.
TableButton* ShownPopupButton(const TablePopup* popup, const char* path);

}  // namespace tessaly
