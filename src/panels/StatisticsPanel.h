#pragma once
// The statistics page: the lifetime figures of one game mode at a time (tabs for one, two
// and four suits), and the reset behind a confirmation box. Created on each opening,
// destroyed on closing; the figures are read when it opens and after a reset.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "panels/BasePopupPanel.h"
#include "panels/GameChoices.h"
#include "panels/PanelPicturesAhead.h"
#include "panels/StatisticsFigures.h"

namespace tessaly {

class Image;
class Text;
struct PanelStyle;

class StatisticsPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/SettingPanel/StatisticsPanel";
  static StatisticsPanel* Instance;

  // Button indices of OnClick; the mode tabs follow from kModeTab on.
  enum Index { kClose = 0, kReset = 1, kConfirm = 2, kCancel = 3, kModeTab = 10 };
  static constexpr float ConfirmGrowSeconds = 0.3f;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the page on the main panel canvas when absent and shows it.
  static StatisticsPanel* Open(PanelFromSource from);
  // The frame and title bar in that orientation, readied before the page first opens.
  static std::vector<ScaledPicture> PicturesAhead(const PanelStyle& style, Vec2 canvas, bool landscape);

  // The figure labels: won with its rate, lost, shortest win, fewest moves, best score, streak.
  Text* WonText = nullptr;
  Text* LostText = nullptr;
  Text* ShortWinTimeText = nullptr;
  Text* FewWinMoveText = nullptr;
  Text* HighStandardScoreText = nullptr;
  Text* LongWinStreakText = nullptr;
  Node* MessagePanelTransform = nullptr;
  Node* MessagePanelMask = nullptr;
  Node* TopbgRectTransform = nullptr;
  Node* ScrollViewRectTransform = nullptr;

  void Show();
  void HidePanel() override;
  void OnClick(int index);
  void Refresh();
  void LayOutCode();
  void PlaceCode(Vec2 box, Vec2 at);
  bool OnBackKeyPressed(const std::string& key) override;
  void SetScreenChangeEvent() override;
  void DeviceChangeOnOnScreenChange() override;

  // The mode (1, 2 or 4 suits) whose figures show.
  int ShownMode() const { return shownMode_; }
  const StatisticsFigures& Shown() const { return figures_; }
  bool ConfirmShown() const;
  // The dump's "statistics" object: the figures on show.
  nlohmann::json Dump() const;

 protected:
  void OnDestroy() override;

 private:
  void ShowConfirm(bool show);

  GameChoices::Row modes_;
  std::array<Node*, 6> rows_{};
  // The deal code of the game on the table, or of the last one played.
  Text* codeCaption_ = nullptr;
  TableButton* codeCopy_ = nullptr;  // a tap on the code copies it
  Text* codeText_ = nullptr;
  std::string code_;
  int shownMode_ = 1;
  StatisticsFigures figures_;
  bool statusBarAsked_ = false;
};

}  // namespace tessaly
