/*
 * Builds the table's node tree and lays it out for the screen. BuildView creates the nodes once;
 * ChangeDevice then sets canvas sizes and places plates, buttons and counters for portrait or
 * landscape. The plates are the source of truth for card positions:
 * RefreshPositionAfterLhOrDeviceChange copies their places into the fields that the stock, the
 * collection and the columns are drawn from, so it has to run after the plates have moved.
 */
#include "game/table/NewGamePage.h"

#include <cmath>

#include "game/table/CardArtwork.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "resources/ResourcesHelper.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kFelt{0.10f, 0.40f, 0.24f, 1};
constexpr float kButtonIcon = 80;
constexpr float kLandscapeIcon = 46;
constexpr float kLandscapeIconStep = 52;

// Anchors on the parent's opposite corners with no extra size make the node follow the parent's
// rectangle, so it needs no layout when the screen changes.
Node* Stretch(Node* node) {
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->SetAnchoredPosition({0, 0});
  return node;
}

// An invisible overlay over the whole screen that swallows touches; inactive until switched on.
Node* Blocker(Node* parent, const std::string& name) {
  Node* node = Stretch(parent->CreateChild(name));
  auto* image = node->AddComponent<Image>();
  image->invisible = true;
  node->SetActive(false);
  return node;
}

}  // namespace

// Creation order is drawing order here: plates come first, then the column, stock and collection
// storages, then the selection and hint layers, so held cards pass over the lying ones. Keep that
// order when adding a node.
void NewGamePage::BuildView() {
  root_ = &GetNode();
  canvas_ = root_->GetComponent<Canvas>();
  // GameBg: centred, sized to cover the screen by FitBackground.
  background_ = root_->CreateChild("GameBg");
  gameBg_ = background_->AddComponent<Image>();
  gameBg_->color = kFelt;
  gameBg_->raycastTarget = false;

  middleUI_ = root_->CreateChild("MiddleUI");
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    Node* node = middleUI_->CreateChild("dealcardbgground" + std::to_string(c));
    node->AddComponent<Image>()->raycastTarget = false;
    dealcardbgground_[static_cast<std::size_t>(c)] = node;
  }
  cardCollectionbgground_ = middleUI_->CreateChild("cardCollectionbgground");
  cardCollectionbgground_->AddComponent<Image>()->raycastTarget = false;
  btnResetBackCards_ = middleUI_->CreateChild("btnResetBackCards");
  btnResetBackCards_->AddComponent<Image>()->raycastTarget = false;
  DressPlates();
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    dealAreaStorage_[static_cast<std::size_t>(c)] = middleUI_->CreateChild("Column" + std::to_string(c));
  }
  washCardsStorage_ = middleUI_->CreateChild("WashCardsStorage");
  collectAreaStorage_ = middleUI_->CreateChild("CollectAreaStorage");
  selectList_ = middleUI_->CreateChild("SelectListStorage");
  hintLayer_ = middleUI_->CreateChild("HintLayer");

  topUI_ = root_->CreateChild("TopUI");
  bottomUI_ = root_->CreateChild("BottomUI");
  auto icon = [this](const char* name) { return artwork_->GetSprite("NewGamePage", name).sprite; };
  btnStartGame_ = TableButton::CreateIcon(bottomUI_, "btnStartGame", "New game", icon("btn_newgame"),
                                          font_, {-230, 0}, kButtonIcon);
  btnHint_ = TableButton::CreateIcon(bottomUI_, "btnHint", "Hint", icon("btn_hint"), font_, {0, 0},
                                     kButtonIcon);
  btnPopStep_ = TableButton::CreateIcon(bottomUI_, "btnPopStep", "Undo", icon("btn_undo"), font_,
                                        {230, 0}, kButtonIcon);
  btnStartGame_->onRelease = [this] { OnStartGameRelease(); };
  btnHint_->onRelease = [this] { OnHintRelease(); };
  btnPopStep_->onRelease = [this] { OnPopStepRelease(); };
  // Both callbacks share one handler, whose popStepTime_ check drops calls that follow each other
  // too closely.
  btnPopStep_->PerTimeAction = [this] { OnPopStepRelease(); };
  BuildCounters();
  // Cards in flight or in the hand pass over the counters; the buttons stay on top, where
  // the longest portrait columns reach them.
  topUI_->SetSiblingIndex(middleUI_->SiblingIndex());

  maskForDealCard_ = Blocker(root_, "maskForDealCard");

  // Win mask, message box and panels sit on their own canvas above the table.
  overlayCanvasRoot_ = GetScene().CreateCanvas("TableOverlay", Canvas::kPortraitReference, 50);
  overlayCanvas_ = overlayCanvasRoot_->GetComponent<Canvas>();
  maskForWin_ = Blocker(overlayCanvasRoot_, "maskForWin");

  BuildPanels();
}

bool NewGamePage::DealMaskOn() const { return maskForDealCard_ && maskForDealCard_->ActiveSelf(); }
bool NewGamePage::WinMaskOn() const { return maskForWin_ && maskForWin_->ActiveSelf(); }
// Unlike the queries above, the setters need the masks to exist, so BuildView must have run.
void NewGamePage::SetDealMask(bool on) { maskForDealCard_->SetActive(on); }
void NewGamePage::SetWinMask(bool on) { maskForWin_->SetActive(on); }

// A font from the services serves for both roles and ends the search. Otherwise each role keeps
// what the loader gave it. If only the title font is missing it takes font_, not the system font;
// the system font stands in only for a missing font_.
void NewGamePage::LoadFonts() {
  font_ = titleFont_ = services_.font;
  if (font_) return;
  if (ResourceLoader* loader = ResourcesHelper::Loader()) {
    font_ = loader->LoadFont("Fonts/MuseoSansRounded-500");
    titleFont_ = loader->LoadFont("Fonts/MuseoSans_700");
  }
  if (services_.renderer && (!font_ || !titleFont_)) {
    FontId system = services_.renderer->LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font_) font_ = system;
    if (!titleFont_) titleFont_ = font_;
  }
}

// Accepts a null text, and leaves the node alone when the value is unchanged, so callers may
// repeat the same text freely.
void NewGamePage::SetText(Text* text, const std::string& value) {
  if (text && text->GetText() != value) text->SetText(value);
}

// The order matters: the reference size is set before the canvas size is read, and the plates are
// placed before the card positions are derived from them at the end.
void NewGamePage::ChangeDevice() {
  SizeI screen = GetScene().ScreenSize();
  // A square screen counts as portrait.
  portrait_ = screen.height >= screen.width;
  Vec2 reference = portrait_ ? Canvas::kPortraitReference : Canvas::kLandscapeReference;
  canvas_->SetReferenceSize(reference);
  overlayCanvas_->SetReferenceSize(reference);
  Vec2 size = canvas_->CanvasSize();
  float longSide = static_cast<float>(std::max(screen.width, screen.height));
  // At least 1, so a screen reported with zero size cannot cause a division by zero. As an
  // example, 1080 x 2340 gives 2.17 and is a long screen, while 1080 x 1920 gives 1.78 and is not.
  float shortSide = static_cast<float>(std::max(1, std::min(screen.width, screen.height)));
  bool longScreen = longSide / shortSide > 1.9f;
  float top = size.y / 2;
  float bottom = -size.y / 2;

  if (portrait_) {
    middleLocalpositionY = longScreen ? -855 : -805;
    topUI_->SetLocalPosition({0, top - (longScreen ? 150.0f : 110.0f), 0});
    bottomUI_->SetLocalPosition({0, bottom + (longScreen ? 110.0f : 62.0f), 0});
    for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
      Node* plate = dealcardbgground_[static_cast<std::size_t>(i)];
      // The ten plates run from -319.5 to 319.5, centred on the table; a width of 66 in a step of
      // 71 leaves 5 units between neighbours.
      plate->SetLocalPosition({-319.5f + 71.0f * static_cast<float>(i), 415, 0});
      plate->SetSizeDelta({66, 95});
    }
    cardCollectionbgground_->SetLocalPosition({-214, 535, 0});
    cardCollectionbgground_->SetSizeDelta({66, 95});
    btnResetBackCards_->SetLocalPosition({239.5f, 535, 0});
    btnResetBackCards_->SetSizeDelta({66, 95});
    const float xs[] = {-230, 0, 230};
    TableButton* buttons[] = {btnStartGame_, btnHint_, btnPopStep_};
    for (int i = 0; i < 3; ++i) {
      if (buttons[i]->HasIcon()) {
        // Icon above its label, clear of the bottom edge.
        buttons[i]->GetNode().SetLocalPosition({xs[i], 34, 0});
        buttons[i]->SetIconLayout(kButtonIcon, true);
      } else {
        buttons[i]->GetNode().SetLocalPosition({xs[i], 0, 0});
        buttons[i]->GetNode().SetSizeDelta({190, 76});
      }
    }
  } else {
    middleLocalpositionY = -605;
    bottomUI_->SetLocalPosition({0, 0, 0});
    Vec2 own{92, 132};
    for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
      Node* plate = dealcardbgground_[static_cast<std::size_t>(i)];
      // The last plate's centre is at -580 + 9 * 112 = 428, and half its width of 92 puts its
      // right edge at 474, the limit used for the strip below. Changing the step or the width
      // means changing 474 too.
      plate->SetLocalPosition({-580 + 112.0f * static_cast<float>(i), 515, 0});
      plate->SetSizeDelta(own);
    }
    cardCollectionbgground_->SetLocalPosition({580, 507, 0});
    cardCollectionbgground_->SetSizeDelta(own);
    btnResetBackCards_->SetLocalPosition({580, 250, 0});
    btnResetBackCards_->SetSizeDelta(own);
    // The columns can reach the bottom edge, so buttons and counters share the strip to
    // the right of the last column (474 units from the centre), under the stock: the
    // buttons in a row along the bottom, the counters above them.
    const float right = size.x / 2;
    // Centres the strip between the last column and the screen edge, but no further out than the
    // stock at 580: a right edge of 640 gives 557, one of 800 would give 637 and is held at 580.
    const float x = std::min(580.0f, (474 + right) / 2);
    const float buttonsY = bottom + 34;
    TableButton* buttons[] = {btnStartGame_, btnHint_, btnPopStep_};
    for (int i = 0; i < 3; ++i) {
      buttons[i]->GetNode().SetLocalPosition({x + kLandscapeIconStep * static_cast<float>(i - 1), buttonsY, 0});
      if (buttons[i]->HasIcon()) {
        buttons[i]->SetIconLayout(kLandscapeIcon, false);
      } else {
        buttons[i]->GetNode().SetSizeDelta({kLandscapeIconStep - 4, 44});
      }
    }
    const float stripHeight = LandscapeCountersHeight();
    // Leaves 5 units free on both sides when space is short: with a right edge of 640 the width is
    // 156 instead of 170.
    countersStrip_->SetSizeDelta({std::min(170.0f, right - 474 - 10), stripHeight});
    // Half an icon, a gap of 8 and half the strip's own height lift its centre clear of the button
    // row, so the height has to be known first.
    topUI_->SetLocalPosition({x, buttonsY + kLandscapeIcon / 2 + 8 + stripHeight / 2, 0});
  }
  LayoutCounters();
  RefitPanels();
  middleUI_->SetLocalPosition({0, top + middleLocalpositionY, 0});

  Vec3 plate0 = dealcardbgground_[0]->LocalPosition();
  Vec3 plate1 = dealcardbgground_[1]->LocalPosition();
  checkCollectAreaY = plate0.y + 35;
  // The column step as laid out just now: 71 in portrait, 112 in landscape.
  dealcardAreaDeltaX = std::fabs(plate0.x - plate1.x);
  RefreshPositionAfterLhOrDeviceChange();
  RefreshBackground();
}

// Puts cards straight to their places in the new layout, without animation. The three base
// positions are read first because the loops below, and StockSlot, work from them.
void NewGamePage::RefreshPositionAfterLhOrDeviceChange() {
  firstEndPos_ = cardCollectionbgground_->LocalPosition();
  initCardPos_ = btnResetBackCards_->LocalPosition();
  dealCardsPosition = dealcardbgground_[0]->LocalPosition();
  for (std::size_t k = 0; k < table_.CollectionCardsList.size(); ++k) {
    PokerCard* card = CardView(table_.CollectionCardsList[k]);
    if (!card) continue;
    // A glide still under way was aimed at a place in the former layout, so it is ended before the
    // new position is set.
    card->CompleteGlide();
    // Whole-number division gives the suit's place in the collection: cards 0 to 12 lie at 0,
    // cards 13 to 25 at 20 units.
    float pile = static_cast<float>(k / 13) * 20;
    card->SetCurrentAndTargetPosition(firstEndPos_ + (portrait_ ? Vec3{pile, 0, 0} : Vec3{0, -pile, 0}));
    card->SetCardSize(UsePokerBig());
  }
  for (std::size_t k = 0; k < table_.washedCardsList.size(); ++k) {
    PokerCard* card = CardView(table_.washedCardsList[k]);
    if (!card) continue;
    card->CompleteGlide();
    card->SetCurrentAndTargetPosition(StockSlot(static_cast<int>(k)));
    card->SetCardSize(UsePokerBig());
  }
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    if (table_.Column(c).empty()) continue;
    // The spacing depends on the new layout and has to be worked out before the cards are placed
    // with it.
    CalcOneColumnSpace(c);
    RefreshColumnSite(c, true, -1, true, 0);
    for (int id : table_.Column(c)) CardView(id)->SetCardSize(UsePokerBig());
  }
}

// Ten stock cards share one slot, and each further ten shift by 20: card 23 lies at 40, card 49 at
// 80. From card 50 on the shift stays at 80, so the fan does not grow. Portrait fans to the right,
// landscape downwards.
Vec3 NewGamePage::StockSlot(int k) const {
  float offset = k < 50 ? static_cast<float>(k / 10) * 20 : 80;
  return initCardPos_ + (portrait_ ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0});
}

}  // namespace tessaly
