#pragma once
// The three classic pages of the style panel: the built-in backgrounds, the card backs and
// the card faces. Pressing an item writes its number into the settings record, redraws the
// table at once and moves the marker under it.

#include <vector>

#include "panels/PanelStyle.h"
#include "panels/StylePage.h"
#include "scene/Sprite.h"

namespace tessaly {

class Image;

class ClassicBackgroundSubpanel : public StylePage {
 public:
  static constexpr float kCellHeight = 218;
  static ClassicBackgroundSubpanel* Build(Node* parent, const PanelStyle& style);

  std::vector<Node*> BackgroundList;
  Node* SelectImage = nullptr;

  void ResetData(bool show) override;
  void ScreenChangeCall(bool vertical) override;
  int ChosenItem() const override;
  void ClickBackground(int index);

 private:
  // Each thumbnail shows the middle of its picture at the shape of its cell.
  void CropThumbnails();
  std::vector<Image*> thumbnails_;
  std::vector<Sprite> wholeThumbnails_;
};

class CardbackSubpanel : public StylePage {
 public:
  static constexpr float kCellHeight = 215;
  static CardbackSubpanel* Build(Node* parent, const PanelStyle& style);

  std::vector<Node*> BackgroundList;
  Node* SelectImage = nullptr;

  void ResetData(bool show) override;
  void ScreenChangeCall(bool vertical) override;
  int ChosenItem() const override;
  void ClickCardbackItem(int index);
};

class CardFaceSubpanel : public StylePage {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kCellHeight = 230;
  static CardFaceSubpanel* Build(Node* parent, const PanelStyle& style);

  std::vector<Node*> CardfaceList;
  Node* SelectImage = nullptr;

  void ResetData(bool show) override;
  void ScreenChangeCall(bool vertical) override;
  int ChosenItem() const override;
  // faceIndex is the face style number (from 1).
  void ClickCardfaceItem(int faceIndex);
};

}  // namespace tessaly
