#pragma once
// The popup that announces a completed task: the theme it unlocked slides in with its
// picture, to be closed, previewed or used at once. When it has gone, the task sequence is
// asked again, so tasks whose targets were already met are announced one after another.
// Made by the popup queue for each announcement and destroyed when its exit ends.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "panels/PanelPictures.h"
#include "scene/Component.h"

namespace tessaly {

class Image;
class PreviewPageItem;
class ResourcePackage;
class TableButton;
class WorldmapManager;
struct PanelStyle;

class TaskCompletePanel : public Component {
 public:
  static constexpr const char* Path = "Prefabs/TaskCompletePanel";
  static constexpr float kEnterDelay = 0.5f;
  static constexpr float kMoveSeconds = 0.8f;
  static constexpr float kMaskAlpha = 0.8f;
  enum Button { kClose = 0, kPreview = 1, kUseNow = 2 };
  // The one on screen, if any.
  static TaskCompletePanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);

  WorldmapManager* _worldmapManager = nullptr;
  int curThemeIndex = -1;
  float tempTime = 0.5f;
  float zero = 0;
  Node* Rect = nullptr;
  Node* Rect_H = nullptr;
  Node* Rect_V = nullptr;
  Image* BackgroundImg_H = nullptr;
  Image* BackgroundImg_V = nullptr;
  Image* mask = nullptr;
  PreviewPageItem* PreviewItem = nullptr;
  std::shared_ptr<ResourcePackage> currentAssetBundle;

  void OnBtnClick(int index);
  bool OnBackKeyPressed(const std::string& key);
  void ClickPreviewSet(int index);
  void HidePanel();
  void HidePanelNow();
  bool Leaving() const { return leaving_; }
  nlohmann::json Dump() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialise();
  void Layout();
  void NameButtons(bool landscape);
  float OffScreenX() const;

  struct Buttons {
    TableButton* close = nullptr;
    TableButton* preview = nullptr;
    TableButton* use = nullptr;
  };
  Buttons buttonsH_;
  Buttons buttonsV_;
  PanelPictures pictures_;
  int screenConnection_ = 0;
  bool backKeyRegistered_ = false;
  bool leaving_ = false;
  bool gone_ = false;
};

}  // namespace tessaly
