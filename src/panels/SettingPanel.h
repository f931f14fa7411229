#pragma once
// The settings page: switches for sound, the win animation, unlimited dealing, the left-hand
// layout and the daily reminder, the solver's aids (the still-winnable mark and the best-move
// hint), the choice of suits and of the screen orientation, and the
// buttons to statistics, help, rules, rating, sharing, mail and the privacy and terms pages.
// A change is in the settings record at once and takes effect as the player expects (sound,
// orientation and hand at once, the suits from the next game); the record is saved when the
// page closes. The page hosts a stack of sub-panels (the help page) that its close button
// closes one at a time. Created once, then shown and hidden.

#include <array>
#include <string>
#include <vector>

#include "panels/BasePopupPanel.h"
#include "panels/GameChoices.h"
#include "panels/PanelPicturesAhead.h"
#include "panels/PanelStyle.h"
#include "panels/SettingStatus.h"
#include "scene/RoutineHandle.h"

namespace tessaly {

class BaseSettingSubPanel;
class BreathEffect;
class Image;
class TableButton;
class Text;

class SettingPanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/SettingPanel";
  static SettingPanel* Instance;

  // Button indices of OnClick.
  enum Index {
    kClose = 0, kStatistics = 1, kWinAnimation = 2, kSound = 3, kUnlimited = 4,
    kOneSuit = 5, kTwoSuits = 6, kFourSuits = 7, kShare = 9, kRateUs = 10, kRules = 11,
    kContactUs = 12, kPrivacy = 13, kLeftHand = 14, kNotification = 15, kHelp = 17, kTerms = 18,
    kPortrait = 19, kLandscape = 20, kAutomatic = 21, kShowWinnable = 22, kBestMoveHint = 23,
  };
  // Seconds after a portrait or landscape lock before the turns are allowed again.
  static constexpr float RotateAgainSeconds = 0.5f;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the page on the main panel canvas when absent, shows it and sets its source.
  static SettingPanel* Open(PanelFromSource from);
  // The frame and title bar on a canvas of that size, readied before the page first opens.
  static std::vector<ScaledPicture> PicturesAhead(const PanelStyle& style, Vec2 canvas, bool landscape);

  Image* BtnSound = nullptr;
  Image* BtnWinAnimation = nullptr;
  Image* BtnDraw3 = nullptr;
  Image* BtnLeftHand = nullptr;
  Image* BtnNotification = nullptr;
  Image* BtnShowWinnable = nullptr;
  Image* BtnBestMoveHint = nullptr;
  std::array<Text*, 3> ScoreText{};
  Node* ScoreSelectImage = nullptr;
  std::array<Text*, 3> ScreenDirText{};
  Node* ScreenSelectImage = nullptr;
  Node* BtnStatistic = nullptr;
  Node* MoveContent = nullptr;
  BreathEffect* DownTipEff = nullptr;
  Node* ChangeDrawConfirmItem = nullptr;
  std::vector<BaseSettingSubPanel*> settingSubPanels;
  Node* TopbgRectTransform = nullptr;
  Node* ScrollViewRectTransform = nullptr;

  void Show();
  void Hide();
  bool BackKeyPressed(const std::string& key);
  bool OnBackKeyPressed(const std::string& key) override { return BackKeyPressed(key); }
  void OnClick(int index);
  void ClickMask();
  void Refresh(SettingStatus status);
  void RefreshOrientation(SettingStatus status);
  void RefreshScoreItem(int index);
  void RefreshScreenDirItem(int index);
  void AlertPlayMode();
  void AddSubPanel2Stack(BaseSettingSubPanel* subPanel, bool add, bool show);
  BaseSettingSubPanel* TopSubPanel() const;
  void ShowChangeDrawConfirm(bool show);
  void CanceChangeDraw() { ShowChangeDrawConfirm(false); }
  void DeviceChangeOnOnScreenChange() override;

  bool Shown() const;
  // How far the content is scrolled down, and the most it can be.
  float ScrollOffset() const { return scroll_; }
  float MaxScroll() const;
  void ScrollTo(float offset);

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void BuildContent(Node* content);
  void ChangePlayMode(int mode);
  void LockOrientation(int direction, SettingStatus status);
  void OpenHelp();
  void Layout();

  PanelStyle style_;
  Node* viewport_ = nullptr;  // the clipped part of the frame the content moves in
  GameChoices::Row modes_;
  GameChoices::Row screens_;
  std::vector<Node*> rows_;   // the content rows, top first
  std::vector<float> gaps_;   // extra space above each row (section breaks)
  float contentHeight_ = 0;
  float scroll_ = 0;
  RoutineHandle rotateAgain_;
  bool statusBarAsked_ = false;
};

}  // namespace tessaly
