/*
 * Draws a theme tile as one picture with a set of covers and switches the covers by state. Build
 * makes them all once, InitBackground binds the tile to a task and loads its thumbnail, and
 * RefreshInfo shows what fits the state. GetState works the state out at each call from the
 * manager and the saved background, so the look can lag behind it until RefreshInfo runs again.
 * mapManager has to be set between Build and InitBackground; without it the tile has no location
 * and counts as locked.
 */
#include "panels/WorldmapItem.h"

#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "online/ServerGameConfigHelper.h"
#include "online/WorldmapManager.h"
#include "panels/PageParts.h"
#include "panels/PanelPictures.h"
#include "panels/PanelStyle.h"
#include "records/APPGlobalSetting.h"
#include "resources/TableDressing.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

using PageParts::Ui;

constexpr Rgba kLockedGrey{0.45f, 0.47f, 0.50f, 1};
constexpr Rgba kCover{0, 0, 0, 0.45f};
constexpr float kSpinDegreesPerSecond = -360;
// Thumbnails are 640 × 400 pixels drawn about 300 units wide.
constexpr float kThumbnailPixelsPerUnit = 2;
// Where a badge's icon stands, as a share of the tile's height (the picture's middle).
constexpr float kIconHeight = 0.63f;

// A node stretched over the whole of parent.
Node* Cover(Node* parent, const std::string& name) {
  Node* node = parent->CreateChild(name);
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  return node;
}

// A node stretched over the tile's picture area (the tile's upper three quarters).
Node* OverPicture(Node* tile, const std::string& name) {
  Node* node = tile->CreateChild(name);
  // The negative size insets the area by 10 on each side: on a tile 200 high it spans 146 less 20,
  // so 126. StripText ends at the same 0.27, and kIconHeight is roughly the middle of what is
  // left, (0.27 + 1) / 2 = 0.635, so the three belong together.
  node->SetAnchors({0, 0.27f}, {1, 1});
  node->SetSizeDelta({-20, -20});
  return node;
}

// A caption across the tile's lower strip.
Text* StripText(Node* parent, const std::string& name, const std::string& text, Rgba color,
                const PanelStyle& style) {
  Node* node = parent->CreateChild(name);
  node->SetAnchors({0, 0}, {1, 0.27f});
  node->SetSizeDelta({-24, -8});
  auto* label = node->AddComponent<Text>(text, style.font, 24);
  label->color = color;
  label->wrap = true;
  label->shrinkToFit = true;
  label->raycastTarget = false;
  return label;
}

}  // namespace

const char* WorldmapItem::StateName(State state) {
  switch (state) {
    case State::Locked: return "locked";
    case State::Downloading: return "downloading";
    case State::Failed: return "failed";
    case State::Unlocked: return "unlocked";
    case State::InUse: return "inuse";
  }
  return "locked";
}

// Adds the component to the button's own node, so the tile and its button share one node and one
// lifetime.
WorldmapItem* WorldmapItem::Build(TableButton* button, const PanelStyle& style) {
  Node* tile = &button->GetNode();
  auto* item = tile->AddComponent<WorldmapItem>();
  item->mapBtn = button;

  item->selecgImageGo = tile->CreateChild("Select");
  item->selecgImageGo->SetAnchors({0, 0}, {1, 1});
  item->selecgImageGo->SetSizeDelta({12, 12});
  const Sprite frame = style.SpriteOf("Setting", "select_frame");
  auto* frameImage = item->selecgImageGo->AddComponent<Image>(frame);
  frameImage->sliced = frame.HasBorders();
  frameImage->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.98f, 0.75f, 0.15f, 1};
  // This image, like the others laid on the tile, takes no rays, so a press anywhere reaches the
  // button.
  frameImage->raycastTarget = false;

  Node* picture = OverPicture(tile, "Img");
  item->Img = picture->AddComponent<Image>();
  item->Img->preserveAspect = true;
  item->Img->raycastTarget = false;

  item->LockGo = Cover(tile, "Lock");
  Node* lockIcon = OverPicture(item->LockGo, "Icon");
  auto* lock = lockIcon->AddComponent<Image>(style.SpriteOf("Setting", "lock"));
  lock->preserveAspect = true;
  lock->raycastTarget = false;
  // Joining both anchors in one point undoes the stretch from OverPicture; the size that follows
  // is then the icon's own 72 by 72 and not an inset.
  lockIcon->SetAnchors({0.5f, kIconHeight}, {0.5f, kIconHeight});
  lockIcon->SetSizeDelta({72, 72});
  item->ConditionText = StripText(item->LockGo, "Condition", "", TablePopup::TextColor, style);

  // The parent of both the unused and the in-use marks, so hiding it hides the two together while
  // the theme is locked, downloading or failed.
  item->UnlockGo = Cover(tile, "Unlock");
  item->UnUsedGo = Cover(item->UnlockGo, "UnUsed");
  StripText(item->UnUsedGo, "Use", Ui("StyleSetting.Preview", "Preview"), PageParts::kBarColor, style);
  item->InUseGo = Cover(item->UnlockGo, "InUse");
  Node* check = item->InUseGo->CreateChild("Check");
  check->SetAnchors({1, 1}, {1, 1});
  check->SetAnchoredPosition({-34, -34});
  check->SetSizeDelta({56, 56});
  check->AddComponent<Image>(style.SpriteOf("Setting", "in_use"))->raycastTarget = false;
  StripText(item->InUseGo, "Label", Ui("StyleSetting.InUse", "In use"), PageParts::kBarColor, style);

  item->DownloadingGo = item->MakeBadge("Downloading", "spinner", Ui("StyleSetting.Downloading", "Downloading…"), style);
  item->FailedGo = item->MakeBadge("Failed", "btn_next", Ui("StyleSetting.Download", "Download"), style);
  if (Node* arrow = item->FailedGo->FindDescendant("Icon")) arrow->SetRotation(-90);  // pointing down
  return item;
}

Node* WorldmapItem::MakeBadge(const std::string& name, const char* icon, const std::string& text,
                              const PanelStyle& style) {
  Node* badge = Cover(&GetNode(), name);
  auto* shade = OverPicture(badge, "Cover")->AddComponent<Image>();
  shade->color = kCover;
  shade->raycastTarget = false;
  // The name matters: Build finds the failed badge's arrow by it and Update finds the spinner.
  Node* iconNode = badge->CreateChild("Icon");
  iconNode->SetAnchors({0.5f, kIconHeight}, {0.5f, kIconHeight});
  iconNode->SetSizeDelta({72, 72});
  auto* image = iconNode->AddComponent<Image>(style.SpriteOf("Setting", icon));
  image->preserveAspect = true;
  image->raycastTarget = false;
  StripText(badge, "Label", text, PageParts::kBarColor, style);
  badge->SetActive(false);
  return badge;
}

// Runs again for each tile at every refresh of the map, not just once, so it has to stay cheap and
// repeatable. A task index outside the list leaves the location at -1 and loads nothing.
void WorldmapItem::InitBackground(int taskindex, PanelPictures& pictures) {
  taskId = taskindex;
  _locationIndex = -1;
  if (mapManager && taskindex >= 0 && taskindex < static_cast<int>(mapManager->TaskItemList.size())) {
    _locationIndex = mapManager->TaskItemList[static_cast<std::size_t>(taskindex)].LocationIndex;
  }
  // A picture already there is kept, and one that could not be loaded earlier is tried again.
  // Because of this, a tile bound to another task needs ForgetPicture first.
  if (!Img->sprite.Valid() && _locationIndex >= 0) {
    const std::string name = "themeindex" + std::to_string(_locationIndex);
    if (_locationIndex < TableDressing::kLocalWorldmapCount) {
      Img->sprite = pictures.FromResource("Textures/WorldmapBg/" + name, kThumbnailPixelsPerUnit);
    } else if (const auto& package = ServerGameConfigHelper::Instance().ThemeThumbNailAB) {
      Img->sprite = pictures.FromPackage(package.get(), name, kThumbnailPixelsPerUnit);
    }
  }
  RefreshInfo();
}

void WorldmapItem::ForgetPicture() { Img->sprite = {}; }

bool WorldmapItem::Unlocked() const { return mapManager && mapManager->CheckThemeUnlocked(taskId); }

WorldmapItem::State WorldmapItem::GetState() const {
  // This test comes first for the sake of the next line too: Unlocked is false without a manager,
  // so mapManager is not null below.
  if (!Unlocked()) return State::Locked;
  switch (mapManager->DownloadState(_locationIndex)) {
    case WorldmapManager::ThemeDownload::Downloading: return State::Downloading;
    case WorldmapManager::ThemeDownload::Failed: return State::Failed;
    case WorldmapManager::ThemeDownload::Ready: break;
  }
  // Looked at only once the package is ready, so a chosen theme that is still on its way reads as
  // Downloading, not InUse. With B for kThemeBackgroundBase, a setting of 2B + 4 passes the first
  // test and its remainder 4 matches the tile at location 4.
  const int background = APPGlobalSetting::Instance().CardBackgroundIndex;
  return background >= 2 * TableDressing::kThemeBackgroundBase &&
                 background % TableDressing::kThemeBackgroundBase == _locationIndex
             ? State::InUse
             : State::Unlocked;
}

void WorldmapItem::RefreshInfo() {
  const bool unlocked = Unlocked();
  if (!unlocked && mapManager) {
    // A target of 10 gives "Win 10 daily challenges to unlock" with the fallback text.
    ConditionText->SetText(LanguageService::Instance().FormatFromFile(
        "UI", "StyleSetting.UnLock", "Win {0} daily challenges to unlock",
        {std::to_string(mapManager->GetTaskTarget(taskId))}));
  }
  const State state = GetState();
  const bool ready = state == State::Unlocked || state == State::InUse;
  // Exactly one of these four covers ends up on, because GetState returns Locked just when
  // unlocked is false.
  UnlockGo->SetActive(unlocked && ready);
  LockGo->SetActive(!unlocked);
  DownloadingGo->SetActive(state == State::Downloading);
  FailedGo->SetActive(state == State::Failed);
  // Turned off here because UnSelect returns early on a locked tile and would leave an old frame
  // showing.
  selecgImageGo->SetActive(false);
  Img->color = unlocked ? Rgba{1, 1, 1, 1} : kLockedGrey;
  // With no picture the colour is the fill itself, so an unlocked tile takes a grey blue instead
  // of white.
  if (!Img->sprite.Valid()) Img->color = unlocked ? Rgba{0.55f, 0.62f, 0.70f, 1} : kLockedGrey;
  if (state == State::InUse) Select();
  else UnSelect();
}

// Changes only the marks, not the saved setting. The in-use mark sits under UnlockGo, so it stays
// hidden until RefreshInfo has found the theme ready.
void WorldmapItem::Select() {
  if (!Unlocked()) return;
  selecgImageGo->SetActive(true);
  InUseGo->SetActive(true);
  UnUsedGo->SetActive(false);
}

void WorldmapItem::UnSelect() {
  if (!Unlocked()) return;
  selecgImageGo->SetActive(false);
  InUseGo->SetActive(false);
  UnUsedGo->SetActive(true);
}

void WorldmapItem::Update(float dt) {
  if (!DownloadingGo->ActiveSelf()) return;
  if (Node* spinner = DownloadingGo->Find("Icon")) {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.1 s
    // turns the icon by -36 degrees.
    spinner->SetRotation(spinner->Rotation() + kSpinDegreesPerSecond * dt);
  }
}

}  // namespace tessaly
