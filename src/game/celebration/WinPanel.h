#pragma once
// The win panel: the crown, the final score, time and moves against the mode's best values
// with a mark for each new best, and the way on: OK (back to the empty table and the home
// panel), a new game, or back to the calendar after a daily deal. It opens from the popup
// queue, shows the won game's figures as they were settled once, and lays itself out for both orientations.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/celebration/WinRecords.h"
#include "panels/BasePopupPanel.h"
#include "records/DateTime.h"
#include "scene/Sprite.h"

namespace tessaly {

class Image;
class TableButton;
class Text;
struct PanelStyle;

class WinPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/WinPanel";

  // What the panel's buttons reach. Empty members log a line instead.
  struct Services {
    std::function<void()> clearGame;
    // Adds the time bonus to the table's score.
    std::function<void(int bonus)> addScore;
    // The figures the win's panel step settled already; nullopt (or empty): the panel
    // settles the win itself when it opens.
    std::function<std::optional<WinFigures>()> settledWin;
    // A new deal of the progress record's mode; show: an advertisement may come first.
    std::function<void(bool show)> startGame;
    // A new winnable deal (the finished game was one).
    std::function<void(bool show)> startWinDealGame;
    // The daily calendar over the table.
    std::function<void()> showChallenge;
    std::function<void()> share;
    std::function<void(const std::string& name)> playOneShot;
    // Today's date by the network clock; empty: the deal's own date never matches.
    std::function<DateTime()> today;
  };

  // The panel on screen, set when it is created.
  static WinPanel* Instance;

  // Builds the panel under parent and opens it (the template of Path).
  static Node* Build(Node* parent, const PanelStyle& style, Services services);

  void ShowPanel() override;
  void HidePanel() override;
  void DeviceChangeOnOnScreenChange() override;
  void SetScreenChangeEvent() override;
  bool OnBackKeyPressed(const std::string& key) override;
  // 1 OK, 2 new game, 4 daily OK, 5 share.
  void OnClick(int index);
  void AfterAdOk();
  void StartNewGame();
  void StartGame(bool show);
  void ShowChallenge();

  const WinFigures& Figures() const { return figures_; }
  const std::string& CrownName() const { return crownName_; }
  // The dump's "winPanel": the values, texts, marks and crown on show.
  nlohmann::json Dump() const;
  bool videoAd = false;

 protected:
  void OnDestroy() override;

 private:
  Services services_;
  Node* content_ = nullptr;  // everything but the backdrop; pops in and fits small screens
  Node* frame_ = nullptr;
  Node* TopTransform = nullptr;
  Node* MiddleTransform = nullptr;
  Image* CrownImage = nullptr;
  Node* ShareBtn = nullptr;
  Node* BtnOk = nullptr;
  Node* NormalBtn = nullptr;
  Node* ChallengeOkBtn = nullptr;
  Node* ScoreNew1Text = nullptr;
  Node* TimeNew2Text = nullptr;
  Node* MoveNew3Text = nullptr;
  Text* YourScoreText = nullptr;
  Text* BestScoreText = nullptr;
  Text* YourTimeText = nullptr;
  Text* BestTimeText = nullptr;
  Text* YourMoveText = nullptr;
  Text* BestMoveText = nullptr;
  // The deal code of the won game, under the results (beside them in landscape).
  Node* codeBlock_ = nullptr;
  Text* codeCaption_ = nullptr;
  TableButton* codeCopy_ = nullptr;
  Text* codeText_ = nullptr;
  std::string code_;
  std::array<Sprite, 3> crowns_{};  // win_crow, win_crow1, win_crow2
  WinFigures figures_;
  std::string crownName_;
  bool daily_ = false;
  bool hiding_ = false;

  void BuildContent(const PanelStyle& style);
  void ShowCrown();
  void FillLabels();
  float FitScale() const;
};

}  // namespace tessaly
