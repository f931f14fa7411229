/*
 * Fills three grid pages with item buttons and ties each tap to a number in the settings record.
 * Build adds the items in order, and that order is the index which ChosenItem returns and MarkItem
 * takes. A tap writes the record, logs the choice and runs ResetData to redraw the table and move
 * the marker. Items get their real places and sizes only when ScreenChangeCall sets the grid.
 * Nothing here saves the record; the style panel does that when it hides.
 */
#include "panels/StyleItemPages.h"

#include <algorithm>
#include <cmath>

#include "game/table/NewGamePage.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableButton.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "resources/TableDressing.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TweenManager.h"

namespace tessaly {

namespace {

constexpr int kFaceStyles = 5;

// The frame drawn behind the chosen item.
Node* MakeMarker(Node* parent, const PanelStyle& style) {
  Node* marker = parent->CreateChild("SelectImage");
  const Sprite frame = style.SpriteOf("Setting", "select_frame");
  auto* image = marker->AddComponent<Image>(frame);
  image->sliced = frame.HasBorders();
  // White leaves the picture's own colours; without a picture the amber fill still shows which
  // item is chosen.
  image->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.98f, 0.75f, 0.15f, 1};
  image->raycastTarget = false;
  marker->SetActive(false);
  return marker;
}

// A picture inside an item, keeping its proportions.
Image* ItemPicture(TableButton* item, const Sprite& sprite) {
  Node* node = item->GetNode().CreateChild("Picture");
  auto* image = node->AddComponent<Image>(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  if (!sprite.Valid()) image->color = {0.55f, 0.62f, 0.70f, 1};
  return image;
}

// The marker's short pop when the page shows.
void PopMarker(Node* marker) {
  TweenManager& tweens = marker->GetScene().Tweens();
  tweens.KillTweensOf(marker, true);
  marker->SetLocalScale({0.96f, 0.96f, 1});
  tweens.Scale(marker, 1.0f, 0.1f).SetUpdate(true).SetLink(marker);
}

void UsageEvent(const std::string& what, int value) {
  Log("usage: style " + what + " " + std::to_string(value));
}

}  // namespace

// --- classic backgrounds ---

ClassicBackgroundSubpanel* ClassicBackgroundSubpanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = MakePage(parent, "ClassicBgSubpanel");
  auto* page = node->AddComponent<ClassicBackgroundSubpanel>();
  for (int i = 0; i < TableDressing::kClassicBackgroundCount; ++i) {
    TableButton* item = page->AddItem("Background" + std::to_string(i), style);
    item->onRelease = [page, i] { page->ClickBackground(i); };
    const std::string name = "bg_thumb_" + std::to_string(i);
    page->UsePicture("Setting", name);
    const Sprite thumb = style.SpriteOf("Setting", name);
    page->thumbnails_.push_back(ItemPicture(item, thumb));
    // Kept uncropped at the same index as thumbnails_: CropThumbnails starts from this sprite on
    // every layout, so a second rotation doesn't crop an already cropped picture.
    page->wholeThumbnails_.push_back(thumb);
    page->BackgroundList.push_back(&item->GetNode());
  }
  page->SelectImage = MakeMarker(page->content_, style);
  return page;
}

// Classic backgrounds and themes share CardBackgroundIndex. Values from kThemeBackgroundBase up
// belong to themes, so the page answers -1 for them.
int ClassicBackgroundSubpanel::ChosenItem() const {
  const int index = APPGlobalSetting::Instance().CardBackgroundIndex;
  return index < TableDressing::kThemeBackgroundBase ? index : -1;
}

// With a theme in use the method stops before RefreshBackground, so this page leaves the table
// alone and only hides its marker.
void ClassicBackgroundSubpanel::ResetData(bool show) {
  if (show) PopMarker(SelectImage);
  if (ChosenItem() < 0) {  // a theme is in use
    SelectImage->SetActive(false);
    return;
  }
  if (NewGamePage::Instance) NewGamePage::Instance->RefreshBackground();
  MarkItem(SelectImage, ChosenItem());
}

// Overwrites the index a theme would use, so the theme is no longer chosen. The false moves the
// marker without its pop.
void ClassicBackgroundSubpanel::ClickBackground(int index) {
  APPGlobalSetting::Instance().CardBackgroundIndex = index;
  UsageEvent("background", index);
  ResetData(false);
}

void ClassicBackgroundSubpanel::ScreenChangeCall(bool vertical) {
  // The height follows from the rows fixed here, not from the item count: 4 x 218 = 872 in
  // portrait, 3 x 218 = 654 in landscape.
  const int columns = vertical ? 2 : 3;
  const int rows = vertical ? 4 : 3;
  SetGrid(columns, kCellHeight, static_cast<float>(rows) * kCellHeight, {});
  // Has to follow SetGrid, since the crop takes its shape from the new cell size.
  CropThumbnails();
}

void ClassicBackgroundSubpanel::CropThumbnails() {
  const Vec2 cell = CellSize();
  const Vec2 box{cell.x - 40, cell.y - 40};
  for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
    Image* image = thumbnails_[i];
    image->GetNode().SetSizeDelta(box);
    Sprite sprite = wholeThumbnails_[i];
    if (sprite.Valid() && sprite.source.w > 0 && sprite.source.h > 0 && box.y > 0) {
      // The widest band of the picture that has the box's shape, from its middle.
      const float aspect = box.x / box.y;
      // Full width is tried first; a picture too low for that keeps its full height and loses
      // width instead. For a 290 x 178 box, a 1000 x 2000 source gives 1000 x 614, moved down 693,
      // and a 1000 x 400 source gives 652 x 400, moved right 174.
      const int height = std::min(sprite.source.h, static_cast<int>(std::lround(sprite.source.w / aspect)));
      const int width = std::min(sprite.source.w, static_cast<int>(std::lround(height * aspect)));
      sprite.source.x += (sprite.source.w - width) / 2;
      sprite.source.y += (sprite.source.h - height) / 2;
      sprite.source.w = width;
      sprite.source.h = height;
    }
    image->sprite = sprite;
  }
}

// --- card backs ---

CardbackSubpanel* CardbackSubpanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = MakePage(parent, "CardbackSubpanel");
  auto* page = node->AddComponent<CardbackSubpanel>();
  for (int i = 0; i < TableDressing::kBackStyleCount; ++i) {
    TableButton* item = page->AddItem("Cardback" + std::to_string(i), style);
    item->onRelease = [page, i] { page->ClickCardbackItem(i); };
    page->UsePicture("GameScreen", TableDressing::CardBackName(i));
    Image* back = ItemPicture(item, style.SpriteOf("GameScreen", TableDressing::CardBackName(i)));
    // Anchored to the item's corners, the picture follows the plate when the grid resizes it, so
    // this page needs no crop step.
    back->GetNode().SetAnchors({0, 0}, {1, 1});
    back->GetNode().SetSizeDelta({-36, -36});
    page->BackgroundList.push_back(&item->GetNode());
  }
  page->SelectImage = MakeMarker(page->content_, style);
  return page;
}

int CardbackSubpanel::ChosenItem() const { return APPGlobalSetting::Instance().BackCardIndex; }

void CardbackSubpanel::ResetData(bool show) {
  if (show) PopMarker(SelectImage);
  if (NewGamePage::Instance) NewGamePage::Instance->RefreshCardBack();
  MarkItem(SelectImage, ChosenItem());
}

void CardbackSubpanel::ClickCardbackItem(int index) {
  APPGlobalSetting::Instance().BackCardIndex = index;
  UsageEvent("back", index);
  ResetData(true);
}

void CardbackSubpanel::ScreenChangeCall(bool vertical) {
  const int count = TableDressing::kBackStyleCount;
  if (vertical) {
    // Adding 3 before dividing by 4 rounds the rows up: 10 backs take 3 rows, 645 high.
    SetGrid(4, kCellHeight, static_cast<float>((count + 3) / 4) * kCellHeight, {24, 24, 24, 0});
    return;
  }
  // Unless the screen is long, the margins of the last SetGrid stay in force; a long screen widens
  // the left one to 80.
  Margins margins = GetMargins();
  if (ScreenLayout::IsLongScreen(GetScene().ScreenSize())) margins = {80, 24, 24, 0};
  SetGrid(5, kCellHeight, static_cast<float>((count + 4) / 5) * kCellHeight, margins);
}

// --- card faces ---

CardFaceSubpanel* CardFaceSubpanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = MakePage(parent, "CardFaceSubpanel");
  auto* page = node->AddComponent<CardFaceSubpanel>();
  for (int face = 1; face <= kFaceStyles; ++face) {
    TableButton* item = page->AddItem("Cardface" + std::to_string(face), style);
    item->onRelease = [page, face] { page->ClickCardfaceItem(face); };
    const std::string name = "face_style_" + std::to_string(face);
    page->UsePicture("Setting", name);
    Image* picture = ItemPicture(item, style.SpriteOf("Setting", name));
    picture->GetNode().SetAnchors({0, 0}, {1, 1});
    picture->GetNode().SetSizeDelta({-30, -30});
    page->CardfaceList.push_back(&item->GetNode());
  }
  page->SelectImage = MakeMarker(page->content_, style);
  return page;
}

// The record holds the style number, counted from 1, while items_ counts from 0: style 3 is item
// 2. A stored 0 gives -1, which hides the marker.
int CardFaceSubpanel::ChosenItem() const { return APPGlobalSetting::Instance().FaceCardIndex - 1; }

void CardFaceSubpanel::ResetData(bool show) {
  if (show) PopMarker(SelectImage);
  if (NewGamePage::Instance) NewGamePage::Instance->RefreshCardFace();
  MarkItem(SelectImage, ChosenItem());
}

void CardFaceSubpanel::ClickCardfaceItem(int faceIndex) {
  APPGlobalSetting::Instance().FaceCardIndex = faceIndex;
  UsageEvent("face", faceIndex);
  ResetData(true);
}

void CardFaceSubpanel::ScreenChangeCall(bool) {
  // The same grid in both orientations.
  const int rows = (kFaceStyles + kColumns - 1) / kColumns;
  SetGrid(kColumns, kCellHeight, static_cast<float>(rows) * kCellHeight, {});
}

}  // namespace tessaly
