/*
 * Builds the tree of nodes the table is drawn in and hands out its parts. BuildTable makes the
 * background, the play area and the two rows under the page; BuildOverlays needs those nodes to
 * reorder them and then adds the masks and a second canvas. The order in which siblings are
 * created is the order in which they are stacked, so moving a line changes what covers what. The
 * second canvas is not a child of the page and has to be removed through DestroyOverlays.
 */
#include "game/table/TableNodes.h"

#include "game/engine/CardLocation.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableContext.h"
#include "resources/ResourcesHelper.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kFelt{0.10f, 0.40f, 0.24f, 1};

// Anchors at opposite corners with no size delta make the node follow its parent's rectangle, also
// when that changes size.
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

// Plates are mere decoration: with raycastTarget off they do not take touches meant for cards or
// the table.
Node* Plate(Node* parent, const std::string& name) {
  Node* node = parent->CreateChild(name);
  node->AddComponent<Image>()->raycastTarget = false;
  return node;
}

}  // namespace

// A font from the services serves for both roles and ends the search. Otherwise the resources are
// tried, and the system font fills what is still 0, the value for "no font".
void TableNodes::LoadFonts() {
  font_ = titleFont_ = ctx_.services.font;
  if (font_) return;
  if (ResourceLoader* loader = ResourcesHelper::Loader()) {
    font_ = loader->LoadFont("Fonts/MuseoSansRounded-500");
    titleFont_ = loader->LoadFont("Fonts/MuseoSans_700");
  }
  Renderer* renderer = ctx_.services.renderer;
  if (renderer && (!font_ || !titleFont_)) {
    FontId system = renderer->LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font_) font_ = system;
    // Falls back to the text font, which may have come from the resources, before it would be the
    // system's.
    if (!titleFont_) titleFont_ = font_;
  }
}

void TableNodes::BuildTable() {
  Node* root = &ctx_.page.GetNode();
  canvas_ = root->GetComponent<Canvas>();
  // GameBg: centred, sized to cover the screen by the dressing.
  background_ = root->CreateChild("GameBg");
  gameBg_ = background_->AddComponent<Image>();
  gameBg_->color = kFelt;
  gameBg_->raycastTarget = false;

  middleUI_ = root->CreateChild("MiddleUI");
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    dealcardBackground_[static_cast<std::size_t>(c)] =
        Plate(middleUI_, "dealcardbgground" + std::to_string(c));
  }
  cardCollectionbgground_ = Plate(middleUI_, "cardCollectionbgground");
  btnResetBackCards_ = Plate(middleUI_, "btnResetBackCards");
  // The card containers come after the plates so that cards lie over them.
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    dealAreaStorage_[static_cast<std::size_t>(c)] =
        middleUI_->CreateChild("Column" + std::to_string(c));
  }
  washCardsStorage_ = middleUI_->CreateChild("WashCardsStorage");
  collectAreaStorage_ = middleUI_->CreateChild("CollectAreaStorage");
  selectList_ = middleUI_->CreateChild("SelectListStorage");
  hintLayer_ = middleUI_->CreateChild("HintLayer");

  topUI_ = root->CreateChild("TopUI");
  bottomUI_ = root->CreateChild("BottomUI");
}

void TableNodes::BuildOverlays() {
  // Cards in flight or in the hand pass over the counters; the buttons stay on top, where
  // the longest portrait columns reach them.
  topUI_->SetSiblingIndex(middleUI_->SiblingIndex());
  // Created last under the page, so it covers rows and play area alike once switched on.
  maskForDealCard_ = Blocker(&ctx_.page.GetNode(), "maskForDealCard");
  // Win mask, message box and panels sit on their own canvas above the table.
  overlayCanvasRoot_ =
      ctx_.page.GetScene().CreateCanvas("TableOverlay", Canvas::kPortraitReference, 50);
  overlayCanvas_ = overlayCanvasRoot_->GetComponent<Canvas>();
  maskForWin_ = Blocker(overlayCanvasRoot_, "maskForWin");
}

void TableNodes::DestroyOverlays() {
  if (overlayCanvasRoot_) overlayCanvasRoot_->Destroy();
}

// Maps a location code to its container: the stock, then the columns, then anything from 10 up as
// the collection. A code outside these gives null, which callers have to expect.
Node* TableNodes::ContainerFor(int cardColumn) const {
  if (cardColumn == CardLocation::Stock) return washCardsStorage_;
  if (CardLocation::IsColumn(cardColumn))
    return dealAreaStorage_[static_cast<std::size_t>(cardColumn)];
  if (cardColumn >= 10) return collectAreaStorage_;
  return nullptr;
}

// The two queries answer false before BuildOverlays has run; the two setters need the masks to
// exist.
bool TableNodes::DealMaskOn() const { return maskForDealCard_ && maskForDealCard_->ActiveSelf(); }
bool TableNodes::WinMaskOn() const { return maskForWin_ && maskForWin_->ActiveSelf(); }
void TableNodes::SetDealMask(bool on) { maskForDealCard_->SetActive(on); }
void TableNodes::SetWinMask(bool on) { maskForWin_->SetActive(on); }

void TableNodes::SetText(Text* text, const std::string& value) {
  if (text && text->GetText() != value) text->SetText(value);
}

}  // namespace tessaly
