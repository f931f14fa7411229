/*
 * Keeps the theme map's tiles in step with the manager's task list. RefreshAllDataInfo adds the
 * tiles that are missing, rebinds them all and marks the theme in use. A press on a ready tile
 * opens the preview, whose action leads to ChooseBackground, which stores the choice, refreshes
 * the map and hides the preview. A tile's place in LocationBgItemList is its place in the task
 * list, and the selection relies on that. ReleaseThumbnails drops the pictures but keeps the
 * tiles, and the next refresh loads them again.
 */
#include "panels/WorldmapSubpanel.h"

#include "game/table/NewGamePage.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "online/ServerGameConfigHelper.h"
#include "online/WorldmapManager.h"
#include "panels/PageParts.h"
#include "panels/PreviewPageItem.h"
#include "panels/WorldmapItem.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "resources/TableDressing.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {
constexpr int kThemeBase = 2 * TableDressing::kThemeBackgroundBase;
}  // namespace

WorldmapSubpanel* WorldmapSubpanel::Build(Node* parent, PreviewPageItem* preview, const PanelStyle& style) {
  Node* node = MakePage(parent, "WorldmapSubpanel");
  auto* page = node->AddComponent<WorldmapSubpanel>();
  page->style_ = style;
  page->PreviewItem = preview;
  page->LastItem = page->content_->CreateChild("LastItem");
  Text* more = PageParts::Label(page->LastItem, "Text", PageParts::Ui("StyleSetting.MoreThemes", "More themes are on the way"),
                                {0, 0}, {260, 120}, 26, style.font, TablePopup::CaptionColor);
  more->wrap = true;
  return page;
}

WorldmapManager* WorldmapSubpanel::Manager() const { return WorldmapManager::Instance; }

float WorldmapSubpanel::ContentHeightFor(int tasks, int columns) {
  // Rounds up, so columns must not be 0. With 3 columns, 8 tasks and the closing tile give 11 / 3
  // = 3 rows; a ninth task gives 12 / 3 = 4, the closing tile alone in the last.
  const int rows = (tasks + 1 + columns - 1) / columns;  // the closing tile takes a place
  return static_cast<float>(rows) * kCellHeight + 15;
}

void WorldmapSubpanel::ScreenChangeCall(bool vertical) {
  vertical_ = vertical;
  const int columns = vertical ? 2 : 3;
  Margins margins = GetMargins();
  if (vertical) margins = {24, 24, 30, 50};
  else if (ScreenLayout::IsLongScreen(GetScene().ScreenSize())) margins = {80, 24, 30, 50};
  // The closing tile is laid out as the last grid place.
  items_.push_back(LastItem);
  SetGrid(columns, kCellHeight, ContentHeightFor(totalcount, columns), margins);
  // Undoes the push above, so LastItem is among the items only while the grid is being set.
  items_.pop_back();
  // Follows SetGrid so that the caption wraps to the size the tile has just been given.
  if (Node* text = LastItem->Find("Text")) text->SetSizeDelta(LastItem->SizeDelta());
}

// Gives -1 when no tile is in use, which includes a chosen theme whose package is not ready.
int WorldmapSubpanel::ChosenItem() const {
  for (std::size_t i = 0; i < LocationBgItemList.size(); ++i) {
    if (LocationBgItemList[i]->GetState() == WorldmapItem::State::InUse) return static_cast<int>(i);
  }
  return -1;
}

void WorldmapSubpanel::RefreshAllDataInfo(bool show) {
  if (show) Log("RefreshAllDataInfo WorldmapSubpanel");
  WorldmapManager* manager = Manager();
  if (!manager) return;
  AddNewItem();
  // New tiles are added behind the closing tile, so it is moved to the end again.
  LastItem->SetAsLastSibling();
  // Old tiles are included, so that a thumbnail missed earlier is tried again and each state is
  // brought up to date.
  for (WorldmapItem* tile : LocationBgItemList) tile->InitBackground(tile->taskId, pictures_);
  const int background = APPGlobalSetting::Instance().CardBackgroundIndex;
  if (background >= kThemeBase) {
    const int location = background % TableDressing::kThemeBackgroundBase;
    const auto task = manager->LocationTaskId.find(location);
    // The tile is looked up by task, not by location, and the range is checked because AddNewItem
    // may have stopped before reaching that task.
    if (manager->CheckThemeResource(location) && task != manager->LocationTaskId.end() &&
        task->second >= 0 && task->second < static_cast<int>(LocationBgItemList.size())) {
      for (WorldmapItem* tile : LocationBgItemList) tile->UnSelect();
      LocationBgItemList[static_cast<std::size_t>(task->second)]->Select();
      if (NewGamePage::Instance) NewGamePage::Instance->RefreshBackground();
    }
  }
}

void WorldmapSubpanel::AddNewItem() {
  WorldmapManager* manager = Manager();
  totalcount = static_cast<int>(manager->TaskItemList.size());
  const bool thumbnails = ServerGameConfigHelper::Instance().ThemeThumbNailAB != nullptr;
  bool added = false;
  // Starts after the tiles already made, so repeated calls add no duplicates: 5 tiles and 8 tasks
  // add places 5, 6 and 7.
  for (std::size_t p = LocationBgItemList.size(); p < manager->TaskItemList.size(); ++p) {
    const TaskItem& task = manager->TaskItemList[p];
    // Stops rather than skips, since a gap would shift later tiles away from their task's place. A
    // later refresh goes on from here once the thumbnails are there.
    if (task.LocationIndex >= TableDressing::kLocalWorldmapCount && !thumbnails) break;
    TableButton* button = AddItem("Theme" + std::to_string(p), style_);
    WorldmapItem* tile = WorldmapItem::Build(button, style_);
    // Set before AddButtonClick, whose InitBackground already reads it.
    tile->mapManager = manager;
    LocationBgItemList.push_back(tile);
    AddButtonClick(tile, task.TaskIndex, task.LocationIndex);
    added = true;
  }
  if (added) {
    ScreenChangeCall(vertical_);
    if (GetNode().ActiveInHierarchy()) NameItems();
  }
}

void WorldmapSubpanel::AddButtonClick(WorldmapItem* tile, int taskindex, int) {
  tile->InitBackground(taskindex, pictures_);
  // The state is read at the press, so the handler stays right when the theme is unlocked or
  // downloaded later.
  tile->mapBtn->onRelease = [this, tile] { PressTile(tile); };
}

void WorldmapSubpanel::PressTile(WorldmapItem* tile) {
  switch (tile->GetState()) {
    case WorldmapItem::State::Locked:
    case WorldmapItem::State::Downloading: return;
    case WorldmapItem::State::Failed:
      Manager()->RetryThemeDownload(tile->_locationIndex);
      tile->RefreshInfo();
      return;
    case WorldmapItem::State::Unlocked:
    case WorldmapItem::State::InUse: ClickWorldmapItem(tile->_locationIndex + kThemeBase); return;
  }
}

void WorldmapSubpanel::ClickWorldmapItem(int current) {
  if (!PreviewItem) return;
  PreviewItem->Initialize(current, true);
  PreviewItem->SetThemeAction = [this](int background) { ChooseBackground(background); };
}

void WorldmapSubpanel::ChooseBackground(int current) {
  // Stored first, because the refresh below reads it to select the tile and update the table.
  APPGlobalSetting::Instance().CardBackgroundIndex = current;
  Log("usage: style theme " + std::to_string(current));
  RefreshAllDataInfo(true);
  ClickClosePreview();
}

void WorldmapSubpanel::ClickClosePreview() {
  if (PreviewItem) PreviewItem->Hide();
}

void WorldmapSubpanel::ReleaseThumbnails() {
  // The tiles let go of their sprites before the pictures are released; the emptied sprite is also
  // what makes InitBackground load again.
  for (WorldmapItem* tile : LocationBgItemList) tile->ForgetPicture();
  pictures_.ReleaseAll();
}

}  // namespace tessaly
