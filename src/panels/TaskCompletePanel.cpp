/*
 * Shows the theme unlocked by the task just before TaskCurrentIndex. Build makes two complete
 * cards, one for each orientation, under a single Rect; Start then lays them out, finds the theme,
 * loads its picture and slides Rect in. The buttons of both cards, the back key and the preview's
 * set action all end in OnBtnClick, which ignores them once the panel is leaving. HidePanel plays
 * the exit and HidePanelNow tears down when the slide completes, with leaving_ and gone_ making
 * each run once. OnDestroy undoes the registrations and then asks the manager to look at the tasks
 * again.
 */
#include "panels/TaskCompletePanel.h"

#include <algorithm>

#include "game/table/DeviceChange.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "online/WorldmapManager.h"
#include "panels/BackKeyHelper.h"
#include "panels/BasePopupPanel.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "panels/PreviewPageItem.h"
#include "panels/StylePanel.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "records/LocalFileHelper.h"
#include "resources/TableDressing.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TweenManager.h"

namespace tessaly {

TaskCompletePanel* TaskCompletePanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr const char* kBackKey = "TaskCompletePanel";
// Added to a theme's location to form the CardBackgroundIndex that is stored. With B for
// kThemeBackgroundBase, location 3 is stored as 2B + 3, and the theme map gets the 3 back as the
// remainder by B, so its tiles and this panel must keep the same base.
constexpr int kThemeBase = 2 * TableDressing::kThemeBackgroundBase;
constexpr Vec2 kPortraitCard{640, 860};
constexpr Vec2 kLandscapeCard{1040, 600};
constexpr Vec2 kPortraitPicture{560, 315};
constexpr Vec2 kLandscapePicture{480, 270};
constexpr float kFullScreenPixelsPerUnit = 1.5f;
constexpr float kScreenMargin = 16;

// One orientation's content: the framed card with its title, picture, texts and buttons.
struct Content {
  Node* node = nullptr;
  Image* picture = nullptr;
  Text* task = nullptr;
};

// Hands the three buttons back through the reference parameters, so that Build can wire both cards
// alike. Positions count from the card's middle with y upwards: on the portrait card, 860 high,
// the title bar stands at 860 / 2 - 60 = 370.
Content BuildContent(Node* rect, bool landscape, const PanelStyle& style, TableButton*& close,
                     TableButton*& preview, TableButton*& use) {
  const Vec2 card = landscape ? kLandscapeCard : kPortraitCard;
  Content content;
  content.node = PageParts::Block(rect, landscape ? "Rect_H" : "Rect_V", card, style);
  Node* box = content.node;
  const float barWidth = card.x - 60;
  Node* bar = PageParts::TitleBar(box, Ui("Task.Title", "Task Complete!"), barWidth, style);
  bar->SetLocalPosition({0, card.y / 2 - 60, 0});
  close = PageParts::CloseButton(bar, barWidth, style);

  const Vec2 pictureAt = landscape ? Vec2{-215, -25} : Vec2{0, 150};
  const Vec2 pictureSize = landscape ? kLandscapePicture : kPortraitPicture;
  Node* frame = box->CreateChild("PictureFrame");
  frame->SetLocalPosition({pictureAt.x, pictureAt.y, 0});
  // The frame is 12 larger than the picture each way, which leaves a white border of 6 on each
  // side.
  frame->SetSizeDelta({pictureSize.x + 12, pictureSize.y + 12});
  frame->AddComponent<Image>()->color = {1, 1, 1, 1};
  Node* picture = frame->CreateChild("BackgroundImg");
  picture->SetSizeDelta(pictureSize);
  content.picture = picture->AddComponent<Image>();
  content.picture->raycastTarget = false;

  // In landscape the texts stand to the right of the picture: its frame ends at -215 + 246 = 31
  // and the column starts at 265 - 200 = 65. In portrait they go below it: the frame ends at 150 -
  // 163.5 = -13.5 and the first label starts at -65 + 28 = -37.
  const float column = landscape ? 265.0f : 0.0f;
  const float width = landscape ? 400.0f : 560.0f;
  const float top = landscape ? 130.0f : -65.0f;
  PageParts::Label(box, "NewTheme", Ui("Task.NewTheme", "New theme unlocked!"), {column, top}, {width, 56}, 34,
                   style.titleFont, PageParts::kBarColor);
  content.task = PageParts::Label(box, "TaskDesc", "", {column, top - 62}, {width, 50}, 28, style.font,
                                  TablePopup::TextColor);
  use = TableButton::CreatePill(box, "BtnUse", Ui("Task.Use", "Use It Now"), style.SpriteOf("Setting", "btn_green"),
                                style.titleFont, {column, top - 160}, {std::min(width, 420.0f), 100});
  preview = TableButton::CreatePill(box, "BtnPreview", Ui("StyleSetting.Preview", "Preview"),
                                    style.SpriteOf("Setting", "btn_blue"), style.titleFont, {column, top - 270},
                                    {std::min(width, 420.0f), 90});
  return content;
}

}  // namespace

Node* TaskCompletePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("TaskCompletePanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  auto* panel = node->AddComponent<TaskCompletePanel>();
  panel->_worldmapManager = WorldmapManager::Instance;
  Node* maskNode = PageParts::Page(node, "Mask", {0, 0, 0, 0});
  panel->mask = maskNode->GetComponent<Image>();
  panel->Rect = node->CreateChild("Rect");
  panel->Rect->SetSizeDelta(kLandscapeCard);
  // Both cards get the same handlers, so a press means the same whichever card is showing.
  auto wire = [panel](Buttons& buttons) {
    buttons.close->onRelease = [panel] { panel->OnBtnClick(kClose); };
    buttons.preview->onRelease = [panel] { panel->OnBtnClick(kPreview); };
    buttons.use->onRelease = [panel] { panel->OnBtnClick(kUseNow); };
  };
  Buttons& h = panel->buttonsH_;
  Content landscape = BuildContent(panel->Rect, true, style, h.close, h.preview, h.use);
  Buttons& v = panel->buttonsV_;
  Content portrait = BuildContent(panel->Rect, false, style, v.close, v.preview, v.use);
  wire(h);
  wire(v);
  panel->Rect_H = landscape.node;
  panel->Rect_V = portrait.node;
  panel->BackgroundImg_H = landscape.picture;
  panel->BackgroundImg_V = portrait.picture;
  // The task announced is the one before the current: a TaskCurrentIndex of 5 gives task 4.
  // Initialise finds the theme from the same index, so the two must change together or the text
  // and the picture would disagree.
  if (panel->_worldmapManager) {
    const int task = AppStatisticsData::Instance().TaskCurrentIndex - 1;
    const std::string text = panel->_worldmapManager->GetTaskInfo(task);
    landscape.task->SetText(text);
    portrait.task->SetText(text);
  }
  panel->PreviewItem = PreviewPageItem::Build(node, "task.preview", style);
  Instance = panel;
  return node;
}

// Half the canvas plus half the card puts the card's near edge exactly on the canvas edge: 1600
// wide in landscape gives (1600 + 1040) / 2 = 1320, and the card then starts at 1320 - 520 = 800.
// HidePanel uses the negated value to leave on the left.
float TaskCompletePanel::OffScreenX() const {
  // The reference width, or further when the canvas is wider, so the card starts unseen.
  const SizeI screen = GetScene().ScreenSize();
  const float reference = screen.width > screen.height ? 1280.0f : 720.0f;
  const Canvas* canvas = GetNode().GetCanvas();
  const float card = Rect_H->ActiveSelf() ? kLandscapeCard.x : kPortraitCard.x;
  return canvas ? std::max(reference, (canvas->CanvasSize().x + card) / 2) : reference;
}

void TaskCompletePanel::Start() {
  // The entrance: the dimming fades in and the card slides in from the right.
  TweenManager& tweens = GetScene().Tweens();
  mask->color = {zero, zero, zero, zero};
  tweens.Fade(mask, kMaskAlpha, kMoveSeconds).SetDelay(tempTime).SetLink(&mask->GetNode());
  // Must come before the card is placed: OffScreenX measures the card that is active, and it is
  // Layout, called from here, that decides which one is.
  Initialise();
  Rect->SetLocalPosition({OffScreenX(), zero, zero});
  // With tempTime at its default, the dimming and the card both wait 0.5 s and move for 0.8 s, so
  // they finish together 1.3 s after Start.
  tweens.MoveLocalX(Rect, 0, kMoveSeconds).SetDelay(kEnterDelay).SetEase(Ease::OutBack).SetLink(Rect);
}

void TaskCompletePanel::Initialise() {
  // The connection is kept for OnDestroy, because the callback holds this panel. Layout is also
  // called directly, as the signal only tells of later changes.
  if (DeviceChange::Instance) screenConnection_ = DeviceChange::Instance->OnScreenChange.Connect([this] { Layout(); });
  Layout();
  const AppStatisticsData& statistics = AppStatisticsData::Instance();
  const int task = statistics.TaskCurrentIndex - 1;
  // A task outside the list leaves curThemeIndex at -1; neither picture branch below then runs and
  // the card shows a plain colour.
  if (_worldmapManager && task >= 0 && task < static_cast<int>(_worldmapManager->TaskItemList.size())) {
    curThemeIndex = _worldmapManager->TaskItemList[static_cast<std::size_t>(task)].LocationIndex;
  }
  // The key is taken only when free, and backKeyRegistered_ records that this panel took it, so
  // OnDestroy does not remove a registration made by another.
  if (BackKeyHelper::Init && !BackKeyHelper::Init->IsRegistered(kBackKey)) {
    BackKeyHelper::Init->Register(kBackKey, [this](const std::string& key) { return OnBackKeyPressed(key); });
    backKeyRegistered_ = true;
  }
  Sprite picture;
  // Themes below kLocalWorldmapCount are read from the app's own resources; the others come from a
  // theme package, which is held in currentAssetBundle until HidePanelNow unloads it.
  if (curThemeIndex >= TableDressing::kLocalWorldmapCount) {
    currentAssetBundle = LocalFileHelper::LoadThemeAssetBundle(curThemeIndex);
    picture = pictures_.FromPackage(currentAssetBundle.get(), "horizontal", kFullScreenPixelsPerUnit);
  } else if (curThemeIndex >= 0) {
    picture = pictures_.FromResource("Textures/WorldmapBg/Worldmap_" + std::to_string(curThemeIndex) + "_h",
                                     kFullScreenPixelsPerUnit);
  }
  for (Image* image : {BackgroundImg_H, BackgroundImg_V}) {
    image->sprite = picture;
    image->preserveAspect = true;
    // White leaves the picture's own colours as they are; without a picture the colour itself
    // fills the area with green.
    image->color = picture.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.10f, 0.40f, 0.24f, 1};
  }
}

void TaskCompletePanel::Layout() {
  const bool landscape = DeviceChange::LandscapeNow(GetScene().ScreenSize());
  if (Canvas* canvas = GetNode().GetCanvas()) BasePopupPanel::FitCanvas(*canvas, landscape);
  Rect_H->SetActive(landscape);
  Rect_V->SetActive(!landscape);
  // The card shrinks to fit a screen too small for it.
  const Canvas* canvas = GetNode().GetCanvas();
  const Vec2 card = landscape ? kLandscapeCard : kPortraitCard;
  const Vec2 screen = canvas ? canvas->CanvasSize() : card;
  // The tighter direction decides: a landscape canvas of 800 by 600 gives min(768 / 1040, 568 /
  // 600), about 0.74. The upper limit of 1 keeps the card from growing on a large screen.
  const float fit = std::clamp(std::min((screen.x - 2 * kScreenMargin) / card.x, (screen.y - 2 * kScreenMargin) / card.y),
                               0.3f, 1.0f);
  Rect->SetLocalScale({fit, fit, 1});
  NameButtons(landscape);
}

// The target names are the same for both cards, so they have to be moved to the visible card's
// buttons at each change of orientation; Layout does this last.
void TaskCompletePanel::NameButtons(bool landscape) {
  PanelLayer* layer = PanelLayer::Instance;
  if (!layer) return;
  const Buttons& shown = landscape ? buttonsH_ : buttonsV_;
  layer->NameTarget("task.close", &shown.close->GetNode());
  layer->NameTarget("task.preview", &shown.preview->GetNode());
  layer->NameTarget("task.use", &shown.use->GetNode());
}

void TaskCompletePanel::OnBtnClick(int index) {
  if (leaving_) return;
  switch (index) {
    case kClose: HidePanel(); break;
    case kPreview:
      PreviewItem->Initialize(curThemeIndex + kThemeBase, true);
      // The action captures this panel, which is why HidePanelNow calls CleanAction before it
      // destroys the node.
      PreviewItem->SetThemeAction = [this](int background) { ClickPreviewSet(background); };
      break;
    case kUseNow:
      // Written before the refreshes below, because the theme map reads this setting to decide
      // which tile is in use.
      APPGlobalSetting::Instance().CardBackgroundIndex = curThemeIndex + kThemeBase;
      Log("usage: task theme used " + std::to_string(curThemeIndex + kThemeBase));
      if (NewGamePage::Instance) NewGamePage::Instance->RefreshBackground();
      if (StylePanel::Instance) StylePanel::Instance->ThemesChanged();
      if (PreviewItem->Shown()) PreviewItem->Hide();
      HidePanel();
      break;
    default: break;
  }
}

bool TaskCompletePanel::OnBackKeyPressed(const std::string&) {
  OnBtnClick(kClose);
  return false;
}

// The preview's number is not needed: kUseNow works the value out again from curThemeIndex and
// also hides the preview.
void TaskCompletePanel::ClickPreviewSet(int) { OnBtnClick(kUseNow); }

void TaskCompletePanel::HidePanel() {
  if (leaving_) return;
  leaving_ = true;
  TweenManager& tweens = GetScene().Tweens();
  // A close during the entrance would otherwise leave two tweens moving Rect in opposite
  // directions.
  tweens.KillTweensOf(Rect, false);
  tweens.MoveLocalX(Rect, -OffScreenX(), kMoveSeconds).SetEase(Ease::InBack).SetLink(Rect).OnComplete([this] {
    HidePanelNow();
  });
  tweens.KillTweensOf(mask, false);
  tweens.Fade(mask, 0, kMoveSeconds).SetLink(&mask->GetNode());
}

// Normally reached from the end of the exit slide, but it can be called directly too; gone_ keeps
// the popup queue from being told twice.
void TaskCompletePanel::HidePanelNow() {
  if (gone_) return;
  gone_ = true;
  PreviewItem->CleanAction();
  GetNode().Destroy();
  // Sprites may come from the package, so they are let go of before it is unloaded.
  pictures_.ReleaseAll();
  if (currentAssetBundle) LocalFileHelper::UnLoadThemeAssetBundle(currentAssetBundle);
  currentAssetBundle.reset();
  if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->PopupGone();
}

nlohmann::json TaskCompletePanel::Dump() const {
  return {{"location", curThemeIndex}, {"leaving", leaving_}, {"preview", PreviewItem->Shown()}};
}

void TaskCompletePanel::OnDestroy() {
  if (screenConnection_ && DeviceChange::Instance) DeviceChange::Instance->OnScreenChange.Disconnect(screenConnection_);
  screenConnection_ = 0;
  if (backKeyRegistered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(kBackKey);
  backKeyRegistered_ = false;
  pictures_.ReleaseAll();
  // Cleared only when it still points here, so a newer panel that has taken the place keeps it.
  if (Instance == this) Instance = nullptr;
  // Targets already met complete one after another, each with its own announcement.
  if (_worldmapManager && WorldmapManager::Instance == _worldmapManager) {
    // Reached only while the manager remembered by Build is still the current one, so a pointer to
    // a replaced manager is not followed.
    _worldmapManager->UpdateTaskProcess(TaskType::DailyGame);
  }
}

}  // namespace tessaly
