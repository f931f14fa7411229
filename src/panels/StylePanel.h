#pragma once
// The style panel, where the player dresses the table: four pages chosen by tabs (the theme
// map, the classic backgrounds, the card backs and the card faces). A choice is in the
// settings record and on the table at once; the record is saved when the panel closes.
// Created once and then shown and hidden; its pictures are loaded only while it shows.

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "panels/BasePopupPanel.h"
#include "panels/GameChoices.h"
#include "panels/PanelStyle.h"

namespace tessaly {

class PreviewPageItem;
class StylePage;
class Text;
class WorldmapSubpanel;

class StylePanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/StylePanel";
  static constexpr int kPageCount = 4;
  enum Page { kThemeMap = 0, kClassicBackgrounds = 1, kCardBacks = 2, kCardFaces = 3 };
  static StylePanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the panel on the main panel canvas when absent, shows it and sets its source.
  static StylePanel* Open(PanelFromSource from);

  std::array<StylePage*, kPageCount> StyleSubPanels{};
  int showPanel = kThemeMap;
  WorldmapSubpanel* WorldmapSubpanel_ = nullptr;
  Text* CrownCountText = nullptr;
  bool firstOpenPanel = true;
  Node* TopbgRectTransform = nullptr;
  Node* SubpanelParent = nullptr;
  PreviewPageItem* Preview = nullptr;

  void ShowAllPanel();
  void Hide();
  void ClickStyleSubPanels(int index);
  bool CheckMapSubPanel() const { return showPanel == kThemeMap; }
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  bool Shown() const;
  // The theme map changed (a package or the thumbnails arrived, a download gave up): the
  // map refreshes when it is on show.
  void ThemesChanged();

  // The dump's additions while the panel shows: the page, each page's chosen item and the
  // theme tiles' states.
  nlohmann::json Dump() const;

 protected:
  void OnDestroy() override;

 private:
  void CreatePages();
  void RefreshPage(int index);
  void ColourTabs();
  void Layout();

  PanelStyle style_;
  GameChoices::Row tabs_;
  Node* tabRow_ = nullptr;
  bool statusBarAsked_ = false;
};

}  // namespace tessaly
