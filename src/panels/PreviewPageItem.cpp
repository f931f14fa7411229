/*
 * Builds and runs a page with a background, a fan of sample cards, a card back and two buttons.
 * Build creates the nodes once and leaves them hidden; Initialize shows them for one background
 * number, hooks up the screen change and the back key, and calls Layout. Layout places the parts
 * and has the background loaded for the orientation and fitted to the canvas. Hide and OnDestroy
 * both undo the hooks and release the pictures, and after Hide the page can be opened again.
 */
#include "panels/PreviewPageItem.h"

#include <algorithm>

#include "game/table/DeviceChange.h"
#include "game/table/TableButton.h"
#include "panels/BackKeyHelper.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/LocalFileHelper.h"
#include "resources/TableDressing.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

using PageParts::Ui;

constexpr const char* kBackKey = "PreviewPageItem";
constexpr Vec2 kCardSize{120, 172};
constexpr float kCardStep = 80;
constexpr float kCardTurn = 7;  // degrees between neighbouring cards of the fan
// The sample cards: ace, king, queen, jack and ten of spades.
constexpr int kSampleNumbers[PreviewPageItem::kSampleCards] = {1, 13, 12, 11, 10};
// Full-screen pictures are 1.5 pixels per canvas unit.
constexpr float kFullScreenPixelsPerUnit = 1.5f;
constexpr float kButtonsAboveBottom = 110;

Image* CardImage(Node* parent, const std::string& name) {
  Node* node = parent->CreateChild(name);
  node->SetSizeDelta(kCardSize);
  auto* image = node->AddComponent<Image>();
  image->raycastTarget = false;
  return image;
}

// Shows a card picture, or a plain card when the picture is missing.
void ShowCard(Image* image, const Sprite& sprite, Rgba plain) {
  image->sprite = sprite;
  image->color = sprite.Valid() ? Rgba{1, 1, 1, 1} : plain;
}

}  // namespace

PreviewPageItem* PreviewPageItem::Build(Node* parent, const std::string& names, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "PreviewPage", {0.05f, 0.08f, 0.06f, 1});
  auto* page = node->AddComponent<PreviewPageItem>();
  page->PreviewItem = node;
  page->style_ = style;

  Node* bg = node->CreateChild("PreviewBg");
  page->PreviewBgImg = bg->AddComponent<Image>();
  page->PreviewBgImg->raycastTarget = false;

  page->PreviewCardsRect = node->CreateChild("PreviewCards");
  // Five cards 80 apart, the last one 120 wide: 80 * 4 + 120 = 440 units. The tilt and drop of the
  // outer cards are not counted.
  page->PreviewCardsRect->SetSizeDelta({kCardStep * (kSampleCards - 1) + kCardSize.x, kCardSize.y});
  for (int i = 0; i < kSampleCards; ++i) {
    Image* card = CardImage(page->PreviewCardsRect, "Card" + std::to_string(i));
    // Runs from -2 to 2 around the middle card. Card 0 gets x -160, y -16 and a turn of 14
    // degrees, card 2 stays upright at 0, and card 4 mirrors card 0 with x 160 and -14 degrees.
    const float middle = static_cast<float>(i) - (kSampleCards - 1) / 2.0f;
    card->GetNode().SetLocalPosition({middle * kCardStep, -std::abs(middle) * 8, 0});
    card->GetNode().SetRotation(-middle * kCardTurn);
    page->PreviewCardImg.push_back(card);
  }
  page->PreviewCardbackRect = node->CreateChild("PreviewCardback");
  page->PreviewCardbackRect->SetSizeDelta(kCardSize);
  page->PreviewCardbackImg = CardImage(page->PreviewCardbackRect, "Cardback");

  auto button = [&](const char* name, const std::string& label, const char* pill, const std::string& target) {
    auto* b = TableButton::CreatePill(node, name, label, style.SpriteOf("Setting", pill), style.titleFont,
                                      {0, 0}, {300, 96});
    // Anchored to the middle of the bottom edge, so the positions Layout gives are measured from
    // there on a screen of any height.
    b->GetNode().SetAnchors({0.5f, 0}, {0.5f, 0});
    if (PanelLayer::Instance) PanelLayer::Instance->NameTarget(names + "." + target, &b->GetNode());
    return b;
  };
  page->BackBtn = button("BackBtn", Ui("Common.Back", "Back"), "btn_blue", "close");
  page->BackBtn->onRelease = [page] { page->ClickBack(); };
  page->SetBtn = button("SetBtn", Ui("StyleSetting.Use", "Use"), "btn_green", "use");
  page->SetBtn->onRelease = [page] { page->ClickSet(); };
  node->SetActive(false);
  return page;
}

// Asks for the page's own switch, so a page turned on inside a hidden parent still counts as
// shown.
bool PreviewPageItem::Shown() const { return PreviewItem->ActiveSelf(); }

void PreviewPageItem::Initialize(int backgroundIndex, bool showset) {
  Log("show preview: " + std::to_string(backgroundIndex));
  bgIndex = backgroundIndex;
  // Has to come before Layout, which returns at once while the page is not shown.
  PreviewItem->SetActive(true);
  PreviewItem->SetAsLastSibling();
  showSet = showset;
  SetBtn->GetNode().SetActive(showSet);
  // Initialize may run again without a Hide in between; a connection number other than 0 means the
  // page is already listening and must not connect twice.
  if (!screenConnection_ && DeviceChange::Instance) {
    screenConnection_ = DeviceChange::Instance->OnScreenChange.Connect([this] { Layout(); });
  }
  // If another page already holds this key name, the flag stays false, so that closing this page
  // does not remove the other one's registration.
  if (!backKeyRegistered_ && BackKeyHelper::Init && !BackKeyHelper::Init->IsRegistered(kBackKey)) {
    BackKeyHelper::Init->Register(kBackKey, [this](const std::string&) {
      Hide();
      return false;
    });
    backKeyRegistered_ = true;
  }
  const APPGlobalSetting& settings = APPGlobalSetting::Instance();
  ShowCard(PreviewCardbackImg, style_.SpriteOf("GameScreen", TableDressing::CardBackName(settings.BackCardIndex)),
           {0.20f, 0.35f, 0.70f, 1});
  const std::string_view group = TableDressing::CardFaceGroup(settings.FaceCardIndex);
  for (int i = 0; i < kSampleCards; ++i) {
    const std::string face = TableDressing::CardFaceName(0, settings.FaceCardIndex, kSampleNumbers[i]);
    ShowCard(PreviewCardImg[static_cast<std::size_t>(i)], style_.SpriteOf(group, face), {0.97f, 0.97f, 0.95f, 1});
  }
  // Lets go of the previous background and its package when the page is reopened without a Hide.
  // It must precede Layout, which loads the new picture into the same members.
  ReleasePictures();
  Layout();
}

// Runs at opening and again at each screen change while the page is open. The background is loaded
// anew each time because the picture is chosen by orientation.
void PreviewPageItem::Layout() {
  if (!Shown()) return;
  const bool landscape = DeviceChange::LandscapeNow(GetScene().ScreenSize());
  if (landscape) {
    PreviewCardsRect->SetLocalPosition({-100, 50, 0});
    PreviewCardbackRect->SetLocalPosition({350, 50, 0});
  } else {
    PreviewCardsRect->SetLocalPosition({0, 0, 0});
    PreviewCardbackRect->SetLocalPosition({0, 250, 0});
  }
  // With both buttons the centres lie at -170 and 170; at 300 wide each, that leaves a gap of 40.
  // Without the use button the back button moves to the centre.
  const float buttonsX = showSet ? 170.0f : 0.0f;
  BackBtn->GetNode().SetAnchoredPosition({-buttonsX, kButtonsAboveBottom});
  SetBtn->GetNode().SetAnchoredPosition({buttonsX, kButtonsAboveBottom});
  ShowBackground(landscape);
}

void PreviewPageItem::ShowBackground(bool landscape) {
  // Destroys the old texture before the new one is made, so two full-screen pictures are not held
  // at once. The image still names the old texture until its sprite is replaced further down, so
  // that step must not be skipped. At the first opening the sprite is empty and nothing is
  // released.
  pictures_.Release(PreviewBgImg->sprite);
  const BackgroundPicture source = TableDressing::Background(bgIndex, landscape);
  Sprite sprite;
  if (source.source == BackgroundPicture::Source::Resource) {
    sprite = pictures_.FromResource(source.resourcePath, kFullScreenPixelsPerUnit);
  } else {
    themeAssetBundle = LocalFileHelper::LoadThemeAssetBundle(source.themeLocation);
    sprite = pictures_.FromPackage(themeAssetBundle.get(), source.spriteName, kFullScreenPixelsPerUnit);
  }
  PreviewBgImg->sprite = sprite;
  // A picture that did not load leaves a plain green background, which FitBackground stretches to
  // the canvas size.
  PreviewBgImg->color = sprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.10f, 0.40f, 0.24f, 1};
  FitBackground();
}

void PreviewPageItem::FitBackground() {
  // The picture covers the whole screen, keeping its proportions, centred.
  Canvas* canvas = GetNode().GetCanvas();
  const Vec2 screen = canvas ? canvas->CanvasSize() : Vec2{720, 1280};
  const Vec2 picture = PreviewBgImg->sprite.Valid() ? PreviewBgImg->sprite.NativeSize() : screen;
  // The larger ratio wins, so neither side falls short. A picture of 720 x 1280 units on a canvas
  // of 800 x 1280 has the ratios 1.11 and 1; it becomes about 800 x 1422 and hangs over by 142 in
  // height. The test for zero sizes avoids a division by zero.
  const float scale = picture.x > 0 && picture.y > 0 ? std::max(screen.x / picture.x, screen.y / picture.y) : 1;
  PreviewBgImg->GetNode().SetSizeDelta({picture.x * scale, picture.y * scale});
}

void PreviewPageItem::ClickSet() {
  if (SetThemeAction) SetThemeAction(bgIndex);
}

void PreviewPageItem::Hide() {
  // The flag and the connection number are reset along with the hooks, so a second Hide, or
  // OnDestroy after Hide, does not undo them twice.
  if (backKeyRegistered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(kBackKey);
  backKeyRegistered_ = false;
  PreviewItem->SetActive(false);
  // The callback lasts for one opening; the owner has to set it again for the next one, and
  // without it the use button does nothing.
  SetThemeAction = nullptr;
  if (screenConnection_ && DeviceChange::Instance) DeviceChange::Instance->OnScreenChange.Disconnect(screenConnection_);
  screenConnection_ = 0;
  ReleasePictures();
}

void PreviewPageItem::ReleasePictures() {
  // Cleared first, so the image does not go on naming a texture that the next line destroys.
  PreviewBgImg->sprite = {};
  pictures_.ReleaseAll();
  if (themeAssetBundle) LocalFileHelper::UnLoadThemeAssetBundle(themeAssetBundle);
  themeAssetBundle.reset();
}

void PreviewPageItem::OnDestroy() {
  // The page can be destroyed while it is open. Both hooks captured this object's pointer and must
  // not outlive it.
  if (backKeyRegistered_ && BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(kBackKey);
  backKeyRegistered_ = false;
  if (screenConnection_ && DeviceChange::Instance) DeviceChange::Instance->OnScreenChange.Disconnect(screenConnection_);
  screenConnection_ = 0;
  ReleasePictures();
}

}  // namespace tessaly
