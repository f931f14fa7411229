#pragma once
// The theme map page of the style panel: one tile per task whose thumbnail is at hand (the
// built-in themes always, the downloaded ones once the thumbnail package is), a closing tile,
// and the preview a tile opens. Thumbnails are loaded while the panel shows.

#include <vector>

#include "panels/PanelPictures.h"
#include "panels/PanelStyle.h"
#include "panels/StylePage.h"

namespace tessaly {

class PreviewPageItem;
class WorldmapItem;
class WorldmapManager;

class WorldmapSubpanel : public StylePage {
 public:
  static constexpr float kCellHeight = 305;
  static WorldmapSubpanel* Build(Node* parent, PreviewPageItem* preview, const PanelStyle& style);

  std::vector<WorldmapItem*> LocationBgItemList;
  Node* LastItem = nullptr;
  PreviewPageItem* PreviewItem = nullptr;
  int totalcount = 3;

  void ResetData(bool) override { RefreshAllDataInfo(false); }
  void ScreenChangeCall(bool vertical) override;
  int ChosenItem() const override;

  void RefreshAllDataInfo(bool show);
  // A tile pressed: the preview of its theme, or the download asked for again.
  void ClickWorldmapItem(int current);
  void ChooseBackground(int current);
  void ClickClosePreview();
  // The panel closed: the thumbnails are let go of.
  void ReleaseThumbnails();
  std::size_t PicturesHeld() const { return pictures_.Count(); }
  // The content height for a number of tasks and columns.
  static float ContentHeightFor(int tasks, int columns);

 private:
  WorldmapManager* Manager() const;
  void AddNewItem();
  void AddButtonClick(WorldmapItem* tile, int taskindex, int location);
  void PressTile(WorldmapItem* tile);

  PanelStyle style_;
  PanelPictures pictures_;
  bool vertical_ = true;
};

}  // namespace tessaly
