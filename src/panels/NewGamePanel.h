#pragma once
// The sheet that slides up from the bottom of the table when the player presses its
// new-game button: mode and deal-kind choices, the unlimited-dealing switch, new game,
// restart of the same deal, a winnable deal and the daily challenge. Created once and kept;
// the sheet slides in and out, and clicks are ignored while it is leaving.

#include <array>
#include <string>

#include "panels/BasePopupPanel.h"
#include "panels/GameChoiceTabs.h"
#include "scene/Sprite.h"
#include "scene/Tween.h"

namespace tessaly {

class Image;
class Text;
struct PanelStyle;

class NewGamePanel : public BasePopupPanel, public GameChoiceTabs {
 public:
  static constexpr const char* Path = "Prefabs/NewGamePanel_Main";
  static constexpr float ShownY = 370;
  static constexpr float HiddenY = -443;
  static constexpr float SlideSeconds = 0.51f;

  // The panel, created (hidden) on the main panel canvas when there is none yet.
  static NewGamePanel* Instance();
  static NewGamePanel* Existing() { return _instance; }
  static Node* Build(Node* parent, const PanelStyle& style);

  bool panelhide = true;
  Node* PanelTransform = nullptr;
  Node* UIMask = nullptr;
  Node* DailyRedPointGo = nullptr;
  Image* BtnUnrestricted = nullptr;

  void ShowPanel() override;
  void HidePanel() override;
  void ClosePanel() { OnClick(0); }
  void OnClick(int index);
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  void RefreshVegas();
  void RefreshDraw();
  void RefreshWinDeal();
  void RefreshDailyRedPoint();

  // The sheet is up or coming up.
  bool Shown() const { return !panelhide; }

 protected:
  void OnDestroy() override;

 private:
  void Slide(float y, bool hideAtEnd);

  static NewGamePanel* _instance;
  Sprite unlimitedOn_;
  Sprite unlimitedOff_;
  Tween slide_;
};

}  // namespace tessaly
