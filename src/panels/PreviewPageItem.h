#pragma once
// The full-screen preview of a background with sample cards in the player's face and back
// styles: the back key or its back button close it, its use button hands the background
// number to whoever opened it. Its pictures are loaded when it opens and let go of when it
// closes. Lives inside the style panel and the task completion panel, shown and hidden.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panels/PanelPictures.h"
#include "panels/PanelStyle.h"
#include "scene/Component.h"

namespace tessaly {

class Image;
class ResourcePackage;
class TableButton;

class PreviewPageItem : public Component {
 public:
  static constexpr int kSampleCards = 5;

  // Builds the (hidden) preview filling parent; `names` prefixes its buttons' driver names
  // ("style.preview" gives "style.preview.use" and "style.preview.close").
  static PreviewPageItem* Build(Node* parent, const std::string& names, const PanelStyle& style);

  Node* PreviewItem = nullptr;
  int bgIndex = -1;
  bool showSet = true;
  TableButton* SetBtn = nullptr;
  TableButton* BackBtn = nullptr;
  Image* PreviewBgImg = nullptr;
  std::vector<Image*> PreviewCardImg;
  Node* PreviewCardsRect = nullptr;
  Image* PreviewCardbackImg = nullptr;
  Node* PreviewCardbackRect = nullptr;
  std::function<void(int backgroundIndex)> SetThemeAction;
  std::shared_ptr<ResourcePackage> themeAssetBundle;

  void Initialize(int backgroundIndex, bool showset);
  void Hide();
  void ClickBack() { Hide(); }
  void ClickSet();
  void CleanAction() { SetThemeAction = nullptr; }
  bool Shown() const;
  std::size_t PicturesHeld() const { return pictures_.Count(); }

 protected:
  void OnDestroy() override;

 private:
  void Layout();
  void ShowBackground(bool landscape);
  void FitBackground();
  void ReleasePictures();

  PanelStyle style_;
  PanelPictures pictures_;
  int screenConnection_ = 0;
  bool backKeyRegistered_ = false;
};

}  // namespace tessaly
