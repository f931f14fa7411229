/*
 * Shows a year's twelve month tiles in a framed page and arranges them for the screen's
 * orientation. Build creates the page hidden and keeps the clock it is given; Show reads that
 * clock once and passes the same moment to every tile, so the year and the locks agree. The layout
 * pass recomputes all positions from constants, then shrinks the page as a whole on low portrait
 * screens. Closing destroys the page, and OnDestroy gives back the status bar request and the
 * shared Instance pointer.
 */
#include "daily/MonthPanel.h"

#include <algorithm>

#include "daily/MonthItem.h"
#include "game/table/TableButton.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppStatisticsData.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

// Points to the panel built last. Build sets it, and OnDestroy clears it only if it still names
// the panel being destroyed.
MonthPanel* MonthPanel::Instance = nullptr;

namespace {

constexpr float kPortraitTileScale = 1.05f;
// Six columns of tiles fit inside the frame under the title bar's width.
constexpr float kLandscapeTileScale = 0.94f;
// Room around the tiles inside the frame; its picture's rim and shadow take part of it.
constexpr float kFrameSide = 55;
constexpr float kFrameBottom = 60;

}  // namespace

Node* MonthPanel::Build(Node* parent, const PanelStyle& style, std::function<DateTime()> now) {
  Node* node = PageParts::Page(parent, "MonthPanel", PageParts::kCoveringBackdrop);
  auto* panel = node->AddComponent<MonthPanel>();
  panel->now_ = std::move(now);
  panel->Frame = PageParts::Block(node, "Panel", {720, 1120}, style);
  panel->TopbgRectTransform = PageParts::TitleBar(node, PageParts::Ui("MonthPanel.Title", "Monthly Cups"), 720, style);
  TableButton* close = PageParts::CloseButton(panel->TopbgRectTransform, 720, style);
  // The button sits inside the panel's own node tree, so the captured pointer serves as long as
  // the panel's nodes exist.
  close->onRelease = [panel] { panel->HidePanel(); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("month.close", &close->GetNode());
  panel->YearText = PageParts::Label(node, "YearText", "", {0, 0}, {400, 60}, 44, style.titleFont,
                                     PageParts::kValueColor);
  panel->MonthItemGrid = node->CreateChild("MonthItemGrid");
  panel->MonthItemGrid->SetSizeDelta({990, 600});
  const auto monthNames = std::make_shared<TextSizeGroup>();  // a long name shrinks them all
  for (int month = 1; month <= 12; ++month) {
    MonthItem* item = MonthItem::Build(panel->MonthItemGrid, month, style);
    item->MonthTitleText->SetSizeGroup(monthNames);
    // Month 1 is stored at index 0. The layout uses this order to fill the rows from left to
    // right.
    panel->MonthItemList[static_cast<std::size_t>(month - 1)] = item;
  }
  node->SetActive(false);
  Instance = panel;
  return node;
}

MonthPanel* MonthPanel::Open() {
  // Null when no panel can be brought to the front; then nothing is shown and the caller gets the
  // null.
  MonthPanel* panel = PanelLayer::InFront<MonthPanel>();
  if (panel) panel->Show();
  return panel;
}

void MonthPanel::Show() {
  // Without a clock the tiles are drawn for a default DateTime.
  const DateTime now = now_ ? now_() : DateTime{};
  YearText->SetText(std::to_string(now.Year()));
  for (MonthItem* item : MonthItemList) item->Initialize(now);
  RegisterBackKey("MonthPanel");
  SetScreenChangeEvent();
  // The flag limits the panel to one status bar request however often Show runs, and OnDestroy
  // answers it with one Hide.
  if (!statusBarAsked_ && PanelLayer::Instance) {
    PanelLayer::Instance->StatusBar().Show();
    statusBarAsked_ = true;
  }
}

void MonthPanel::HidePanel() {
  CancelScreenChangeEvent();
  GetNode().SetActive(false);
  GetNode().Destroy();  // the destruction unregisters the back key and the status bar
}

bool MonthPanel::OnBackKeyPressed(const std::string&) {
  HidePanel();
  return false;
}

// Lays out from the top down: title bar, year, tile grid, then the frame sized to fit around the
// grid. All positions are measured from the page's centre, so top is half the height the layout
// works with.
void MonthPanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool landscape = Landscape();
  const float width = landscape ? 990 : 720;
  const float top = landscape ? 360 : 640;
  TopbgRectTransform->SetSizeDelta({width, PageParts::kBarHeight});
  TopbgRectTransform->SetLocalPosition({0, top - PageParts::kBarHeight / 2 - 20, 0});
  if (Node* close = TopbgRectTransform->Find("BtnClose")) close->SetLocalPosition({width / 2 - 60, 0, 0});
  YearText->GetNode().SetLocalPosition({0, top - PageParts::kBarHeight - 70, 0});
  // Three columns in portrait, six in landscape.
  const int columns = landscape ? 6 : 3;
  // Twelve tiles give 4 rows of 3 or 2 rows of 6. The integer division needs a column count that
  // divides 12; otherwise the last row would be missing from the frame's height.
  const int rows = static_cast<int>(MonthItemList.size()) / columns;
  const float scale = landscape ? kLandscapeTileScale : kPortraitTileScale;
  const float spacingX = landscape ? 15 : 24;
  const float spacingY = 65;
  const float tileWidth = MonthItem::Width * scale;
  const float tileHeight = MonthItem::Height * scale;
  const float gridTop = top - PageParts::kBarHeight - 110;
  // In portrait a tile is 157.5 wide, so the grid is 3 * 157.5 + 2 * 24 = 520.5 and starts at
  // -260.25. The column centres then fall at -181.5, 0 and 181.5.
  const float gridWidth = columns * tileWidth + (columns - 1) * spacingX;
  const float gridLeft = -gridWidth / 2;
  MonthItemGrid->SetLocalPosition({0, 0, 0});
  const float gridBottom = gridTop - rows * tileHeight - (rows - 1) * spacingY;
  const float frameTop = top - PageParts::kBarHeight - 5;  // tucked under the title bar
  const float frameBottom = gridBottom - kFrameBottom;
  Frame->SetSizeDelta({gridWidth + 2 * kFrameSide, frameTop - frameBottom});
  Frame->SetLocalPosition({0, (frameTop + frameBottom) / 2, 0});
  for (std::size_t i = 0; i < MonthItemList.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    // Tiles are children of the grid node, so the page scale applied to the grid below reaches
    // them without touching these values.
    Node& tile = MonthItemList[i]->GetNode();
    tile.SetLocalScale({scale, scale, 1});
    tile.SetLocalPosition({gridLeft + tileWidth / 2 + column * (tileWidth + spacingX),
                           gridTop - tileHeight / 2 - row * (tileHeight + spacingY), 0});
  }
  // A portrait screen lower than the reference draws the whole page smaller.
  const float k = landscape ? 1 : std::min(1.0f, GetNode().RectSize().y / Canvas::kPortraitReference.y);
  // Scaling position and size by the same factor shrinks the page towards its centre. The
  // positions must have been set afresh above, or each screen change would shrink them again. With
  // k at 1 this also clears the smaller scale left by an earlier portrait layout.
  for (Node* part : {TopbgRectTransform, &YearText->GetNode(), MonthItemGrid, Frame}) {
    const Vec3 at = part->LocalPosition();
    part->SetLocalPosition({at.x * k, at.y * k, at.z});
    part->SetLocalScale({k, k, 1});
  }
}

nlohmann::json MonthPanel::Dump() const {
  nlohmann::json months = nlohmann::json::array();
  for (const MonthItem* item : MonthItemList) {
    const bool locked = item->Locked();
    // The count is read from the statistics now, while the cup code dates from the tile's last
    // Initialize, so a win recorded in between shows in "won" but not yet in "cup". A month
    // without an entry gives null and counts as 0.
    const std::int32_t* won = AppStatisticsData::Instance().DailyMonthDailyInfoDic.Find(item->key);
    months.push_back({{"month", item->MonthNumber},
                      {"locked", locked},
                      {"won", locked || !won ? 0 : *won},
                      {"days", item->totalDay},
                      {"cup", locked ? 0 : item->process},
                      {"highlighted", item->SelectBg->ActiveSelf()},
                      {"inProgress", item->DoingDesc->ActiveSelf()}});
  }
  return {{"year", YearText->GetText()}, {"months", months}};
}

void MonthPanel::OnDestroy() {
  // Hides the status bar only if this panel asked for it.
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  BasePopupPanel::OnDestroy();
  // A newer panel may already have taken the pointer, and that one must keep it.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
