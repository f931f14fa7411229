#pragma once
// The title screen over the empty or paused table: the logo, the mode and deal-kind
// choices, play, continue (when a game waits), and the daily challenge, settings, style and
// statistics buttons. Created once, then shown and hidden; the back key does nothing here.

#include <array>
#include <string>
#include <vector>

#include "panels/BasePopupPanel.h"
#include "panels/GameChoiceTabs.h"
#include "panels/PanelPicturesAhead.h"

namespace tessaly {

class Text;
struct PanelStyle;

class HomePagePanel : public BasePopupPanel, public GameChoiceTabs {
 public:
  static constexpr const char* Path = "Prefabs/HomePagePanel";
  static HomePagePanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the panel on the main panel canvas when absent, shows it and sets its source.
  static HomePagePanel* Open(PanelFromSource from);
  // The logo, the frame, the wide buttons, the icons and the tabs, readied before the panel
  // opens again.
  static std::vector<ScaledPicture> PicturesAhead(const PanelStyle& style, Vec2 canvas, bool landscape);

  Node* DailyRedPointGo = nullptr;
  Node* Body = nullptr;  // holds the elements below
  Node* LogoTransform = nullptr;
  Node* ContenTransform = nullptr;
  Node* BtnStarTransform = nullptr;
  Node* BtnContinueTransform = nullptr;
  Node* GuideGo = nullptr;
  // The row of the daily, settings, style and statistics buttons (placed with the layout).
  Node* IconRow = nullptr;

  void ShowPanel() override;
  void HidePanel() override;
  void OnClick(int index);
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  void RefreshVegas();
  void RefreshDraw() {}
  void RefreshWinDeal();
  void RefreshDailyRedPoint();

  bool Shown() const;

 protected:
  void OnDestroy() override;

 private:
  void Play();
  void OpenDaily();

  bool statusBarAsked_ = false;
};

}  // namespace tessaly
