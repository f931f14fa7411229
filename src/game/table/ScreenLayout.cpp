#include "game/table/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "game/table/ColumnLayout.h"
#include "game/table/DeviceChange.h"
#include "game/table/FirstGameGuide.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "game/table/TableButtons.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableDresser.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/WinnableMark.h"
#include "game/table/WinnableRewind.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {
// Four icons fit the strip beside the last column (166 units on the narrowest canvas).
constexpr float kLandscapeIcon = 38;
constexpr float kLandscapeIconStep = 41;
constexpr float kPortraitColumnStep = 71;
constexpr float kLandscapeColumnStep = 112;
constexpr Vec2 kSmallCard{66, 95};
constexpr Vec2 kBigCard{92, 132};
// A landscape canvas this much taller than the reference (a near-square window) has room
// under the stock for the buttons at twice their size, two to a row.
constexpr float kRoomForLargeButtons = 180;
// Landscape columns may reach this close to the bottom edge (slot centre above it).
constexpr float kLandscapeFloor = 70;
constexpr float kFloorMargin = 4;
constexpr float kPortraitBarHeight = 104;
// A portrait canvas wider than the reference (a window nearer to square than 9:16) draws the
// bottom row larger, up to this much, as far as its width allows.
constexpr float kMostPortraitRowScale = 1.5f;
// Between the top bar's round buttons and the counters' strip.
constexpr float kPortraitBarGap = 10;

float PortraitRowScale(float canvasWidth) {
  // A canvas width off the reference by its rounding only is no room.
  const float room = canvasWidth / Canvas::kPortraitReference.x;
  return room > 1.001f ? std::min(room, kMostPortraitRowScale) : 1.0f;
}
}  // namespace

Vec2 ScreenLayout::CardSize() const {
  if (!UsePokerBig()) return kSmallCard;
  TablePicture back = ctx_.dresser->CardBackPicture();
  return back.Valid() ? back.size : kBigCard;
}

bool ScreenLayout::UsePokerBig() const {
  if (!portrait_) return true;
  return ctx_.nodes->TableCanvas().CanvasSize().x > 1100;
}

bool ScreenLayout::IsLongScreen(SizeI screen) { return ScreenRatio(screen) > 1.9f; }
bool ScreenLayout::IsPadScreen(SizeI screen) { return ScreenRatio(screen) < 1.7f; }

float ScreenLayout::ScreenRatio(SizeI screen) {
  const float longSide = static_cast<float>(std::max(screen.width, screen.height));
  const float shortSide = static_cast<float>(std::min(screen.width, screen.height));
  return shortSide > 0 ? longSide / shortSide : 0;
}

bool ScreenLayout::PortraitNow() const {
  SizeI screen = ctx_.page.GetScene().ScreenSize();
  return DeviceChange::Instance ? !DeviceChange::IsLandscape(DeviceChange::Instance->ScreenOrientation)
                                : screen.height >= screen.width;
}

void ScreenLayout::ChangeDevice() {
  SizeI screen = ctx_.page.GetScene().ScreenSize();
  portrait_ = PortraitNow();
  Vec2 reference = portrait_ ? Canvas::kPortraitReference : Canvas::kLandscapeReference;
  TableNodes& nodes = *ctx_.nodes;
  nodes.TableCanvas().SetReferenceSize(reference);
  // The popups over the table keep within the panels' area, so they are drawn as large as
  // the panels; the table itself fills the whole reference.
  nodes.OverlayCanvas().SetReferenceSize(reference);
  nodes.OverlayCanvas().SetFitArea(portrait_ ? Canvas::kPortraitPanelArea : Canvas::kLandscapePanelArea);
  longScreen_ = IsLongScreen(screen);
  padScreen_ = IsPadScreen(screen);
  leftHand_ = ctx_.settings.PlayerLeftHand;

  float middleY = portrait_ ? PlacePortrait(longScreen_) : PlaceLandscape();
  ctx_.counters->Layout(portrait_);
  ctx_.mark->Layout(portrait_, leftHand_, ctx_.counters->StripWidth());
  ctx_.rewind->Layout(portrait_);
  if (leftHand_) MirrorForLeftHand();
  ctx_.statistics.ScreenOrientation = portrait_ ? 1 : 3;
  ctx_.panels->Refit();
  float top = nodes.TableCanvas().CanvasSize().y / 2;
  nodes.MiddleUI()->SetLocalPosition({0, top + middleY, 0});

  Vec3 plate0 = nodes.ColumnPlate(0)->LocalPosition();
  Vec3 plate1 = nodes.ColumnPlate(1)->LocalPosition();
  ctx_.layout->Place(plate0, std::fabs(plate0.x - plate1.x), nodes.StockPlate()->LocalPosition(),
                     nodes.CollectPlate()->LocalPosition(), middleY, floorClearance_);
  ctx_.layout->RefreshPositionAfterLhOrDeviceChange();
  ctx_.dresser->RefreshBackground();
  // The pointer follows its card to the new place.
  ctx_.guide->Follow();
}

void ScreenLayout::MirrorForLeftHand() {
  TableNodes& nodes = *ctx_.nodes;
  auto flipX = [](Node* node) {
    Vec3 at = node->LocalPosition();
    node->SetLocalPosition({-at.x, at.y, at.z});
  };
  Node* collect = nodes.CollectPlate();
  if (portrait_) {
    const float spread = UsePokerBig() ? kLandscapeColumnStep / kPortraitColumnStep : 1;
    collect->SetLocalPosition({177.5f * spread, collect->LocalPosition().y, 0});
  } else {
    flipX(collect);
    for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
      Node* plate = nodes.ColumnPlate(i);
      plate->SetLocalPosition({-428 + kLandscapeColumnStep * static_cast<float>(i), plate->LocalPosition().y, 0});
    }
    flipX(nodes.TopUI());
  }
  flipX(nodes.StockPlate());
  for (TableButton* button : ctx_.buttons->TopBarButtons()) flipX(&button->GetNode());
  // The buttons (and what stands with them) change sides, so the row reads the other way.
  Node* bar = nodes.BottomUI();
  for (int i = 0; i < bar->ChildCount(); ++i) flipX(bar->Child(i));
}

float ScreenLayout::PlacePortrait(bool longScreen) {
  TableNodes& nodes = *ctx_.nodes;
  Vec2 size = nodes.TableCanvas().CanvasSize();
  float top = size.y / 2;
  float bottom = -size.y / 2;
  nodes.TopUI()->SetLocalPosition({0, top - (longScreen ? 150.0f : 110.0f), 0});
  // The counters fill the top bar between its two round buttons.
  const float buttonsInner = ctx_.buttons->PlaceTopPortrait();
  ctx_.counters->SetStrip(2 * (buttonsInner - kPortraitBarGap), kPortraitBarHeight);
  const float bottomRow = longScreen ? 110.0f : 62.0f;
  const float rowScale = PortraitRowScale(size.x);
  nodes.BottomUI()->SetLocalScale({rowScale, rowScale, 1});
  nodes.BottomUI()->SetLocalPosition({0, bottom + bottomRow * rowScale, 0});
  // A wide portrait canvas draws big cards: its columns spread as far apart as in landscape,
  // the piles above them move out in step, and the columns start lower to clear them.
  const Vec2 card = CardSize();
  const float spread = UsePokerBig() ? kLandscapeColumnStep / kPortraitColumnStep : 1;
  const float columnsY = 535 - std::max(120.0f, card.y + 20);
  for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
    Node* plate = nodes.ColumnPlate(i);
    plate->SetLocalPosition(
        {(-319.5f + kPortraitColumnStep * static_cast<float>(i)) * spread, columnsY, 0});
    plate->SetSizeDelta(card);
  }
  nodes.CollectPlate()->SetLocalPosition({-214 * spread, 535, 0});
  nodes.CollectPlate()->SetSizeDelta(card);
  nodes.StockPlate()->SetLocalPosition({239.5f * spread, 535, 0});
  nodes.StockPlate()->SetSizeDelta(card);
  // The lowest card of a column keeps its lower edge above the buttons and the game-kind
  // label of the bottom row, which are drawn over the cards.
  const float rowTop = std::max(ctx_.buttons->PlacePortrait(), TableCounters::PortraitInfoTop());
  floorClearance_ = (bottomRow + rowTop) * rowScale + card.y / 2 + kFloorMargin;
  return longScreen ? -855 : -805;
}

float ScreenLayout::PlaceLandscape() {
  TableNodes& nodes = *ctx_.nodes;
  Vec2 size = nodes.TableCanvas().CanvasSize();
  float bottom = -size.y / 2;
  nodes.BottomUI()->SetLocalPosition({0, 0, 0});
  nodes.BottomUI()->SetLocalScale({1, 1, 1});
  Vec2 own{92, 132};
  for (int i = 0; i < SpiderTable::ColumnCount; ++i) {
    Node* plate = nodes.ColumnPlate(i);
    plate->SetLocalPosition({-580 + kLandscapeColumnStep * static_cast<float>(i), 515, 0});
    plate->SetSizeDelta(own);
  }
  nodes.CollectPlate()->SetLocalPosition({580, 507, 0});
  nodes.CollectPlate()->SetSizeDelta(own);
  nodes.StockPlate()->SetLocalPosition({580, 250, 0});
  nodes.StockPlate()->SetSizeDelta(own);
  // The columns can reach the bottom edge, so buttons and counters share the strip to
  // the right of the last column (474 units from the centre), under the stock: the row of
  // home, new game, hint and undo along the bottom, settings and style above it, the
  // counters above them.
  const float right = size.x / 2;
  const float x = std::min(580.0f, (474 + right) / 2);
  const bool large = size.y - Canvas::kLandscapeReference.y >= kRoomForLargeButtons;
  const float icon = large ? 2 * kLandscapeIcon : kLandscapeIcon;
  const float step = large ? 2 * kLandscapeIconStep : kLandscapeIconStep;
  const float buttonsY = bottom + 30 * (large ? 2 : 1);
  const float rowTop = ctx_.buttons->PlaceLandscape(x, buttonsY, icon, step, large ? 2 : 4);
  const float stripHeight = TableCounters::LandscapeHeight();
  ctx_.counters->SetStrip(std::min(170.0f, right - 474 - 10), stripHeight);
  // The top bar's frame is centred on the counters' card; the two buttons stand one step
  // above the row, as if in a second row of it.
  const float topButtonsY = rowTop - icon / 2 + step;
  const float stripY = topButtonsY + icon / 2 + 8 + stripHeight / 2;
  nodes.TopUI()->SetLocalPosition({x, stripY, 0});
  ctx_.buttons->PlaceTopLandscape(0, topButtonsY - stripY, icon, step);
  floorClearance_ = kLandscapeFloor;
  return -605;
}

}  // namespace tessaly
