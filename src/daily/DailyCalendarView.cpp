/*
 * Creates the calendar's nodes once and afterwards only moves, scales and refills them. Build
 * makes the title bar, total row, month body, progress block, bottom block and large crown, and
 * keeps raw pointers to them, so a view is usable only while the panel's nodes live. Layout then
 * places the blocks for an orientation and hands the progress block to LayoutProgress, which works
 * out the bar's width. SetFill depends on that width, so each change of layout draws the fill
 * again from the stored fraction.
 */
#include "daily/DailyCalendarView.h"

#include <algorithm>
#include <string>

#include "daily/DailyChallengeItem.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "language/LocalDates.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

using PageParts::Ui;

// Portrait width shared by the total row, the progress block and the bottom block; in landscape
// the same three take kSideWidth.
constexpr float kBlockWidth = 716;
constexpr float kBodyWidth = 736;  // the outer weekday columns stand 294 units out
// A portrait screen longer than the reference spreads the blocks up to this much further.
constexpr float kMostSpread = 1.15f;
constexpr float kBodyHeight = 570;
constexpr float kProgressHeight = 150;
constexpr float kBottomHeight = 250;
constexpr float kSideWidth = 500;  // the right-hand column in landscape
// The landscape layout's whole width, month and column, with a little room at the edges.
constexpr float kLandscapeWidth = 1220;
constexpr Rgba kGold{0.80f, 0.55f, 0.05f, 1};

Image* Picture(Node* parent, const std::string& name, const Sprite& sprite, Vec2 at, Vec2 size,
               Rgba fallback) {
  // The fallback colour is applied only when the sprite is missing, so a picture without its art
  // still shows as a tinted box in the right place. Pictures take no pointer hits, which leaves
  // presses to the buttons.
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta(size);
  auto* image = node->AddComponent<Image>(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  if (!sprite.Valid()) image->color = fallback;
  return image;
}

TableButton* Arrow(Node* parent, const char* name, const char* sprite, float x, const PanelStyle& style) {
  auto* button = TableButton::Create(parent, name, "", style.SpriteOf("DailyChallenge", sprite), style.font,
                                     {x, 0}, {64, 64});
  if (auto* image = button->GetNode().GetComponent<Image>()) {
    // Full white is the arrow's usable look. The panel later dims this same image through its
    // alpha alone, so the tint set here stays.
    image->preserveAspect = true;
    image->color = {1, 1, 1, 1};
  }
  return button;
}

void BuildMonthBody(DailyCalendarView& view, Node* panel, const PanelStyle& style) {
  view.Panel = PageParts::Block(panel, "Panel", {kBodyWidth, kBodyHeight}, style);
  Node* header = view.Panel->CreateChild("Header");
  header->SetLocalPosition({0, 228, 0});
  header->SetSizeDelta({kBodyWidth, 70});
  // On a mirrored page last month lies to the right: its arrow points there.
  const bool mirrored = PanelLayer::Instance && PanelLayer::Instance->Mirrored();
  // Only the sprites swap on a mirrored page. BtnLeft still means last month and BtnRight this
  // month, so the panel's click handling needs no mirrored case.
  view.BtnLeft = Arrow(header, "BtnLeft", mirrored ? "arrow_right" : "arrow_left", -255, style);
  view.BtnRight = Arrow(header, "BtnRight", mirrored ? "arrow_left" : "arrow_right", 255, style);
  view.MonthTitle = PageParts::Label(header, "MonthTitle", "", {0, 0}, {400, 60}, 38, style.titleFont,
                                     PageParts::kValueColor);
  const LocalDates dates(LanguageService::Instance());
  for (int day = 0; day < 7; ++day) {
    view.weekDays[static_cast<std::size_t>(day)] =
        PageParts::Label(view.Panel, "WeekDay" + std::to_string(day), dates.WeekDay(day),
                         {DailyCalendarView::itemX[static_cast<std::size_t>(day)], 172}, {92, 40}, 24,
                         style.font, TablePopup::TextColor);
  }
  view.Grid = view.Panel->CreateChild("Grid");
  view.Grid->SetSizeDelta({kBodyWidth, kBodyHeight});
  // All 31 cells are made once, with day n at index n - 1. They get no place here: the panel
  // positions them for each month it draws and hides those past the month's end.
  for (int day = 1; day <= 31; ++day) {
    view.DailyChallengeItemList[static_cast<std::size_t>(day - 1)] =
        DailyChallengeItem::Build(view.Grid, day, style);
  }
}

void BuildProgress(DailyCalendarView& view, Node* panel, const PanelStyle& style) {
  view.ProcessRect = PageParts::Block(panel, "ProcessRect", {kBlockWidth, kProgressHeight}, style);
  // The crown's node, not its image, is kept because the large crown flies to this node's position
  // at the end of the crown sequence.
  view.ProcessCrownTran =
      &Picture(view.ProcessRect, "ProcessCrown", style.SpriteOf("DailyChallenge", "crown"), {0, 10}, {70, 61}, kGold)
           ->GetNode();
  const Sprite back = style.SpriteOf("DailyChallenge", "progress_bg");
  Image* bar = Picture(view.ProcessRect, "ProcessBar", back, {0, 22}, {DailyCalendarView::BarWidthPortrait, 30},
                       {0.85f, 0.87f, 0.90f, 1});
  // The bar and its fill must stretch to any width, so the aspect lock set by Picture is lifted.
  // Where the sprite has borders, slicing keeps the ends in shape while the middle stretches.
  bar->preserveAspect = false;
  bar->sliced = back.HasBorders();
  view.ProcessBar = &bar->GetNode();
  const Sprite fill = style.SpriteOf("DailyChallenge", "progress_fill");
  // The fill is a child of the bar, so SetFill can place it relative to the bar's centre. It
  // starts with no width.
  Image* fillImage = Picture(view.ProcessBar, "ProcessFill", fill, {0, 0}, {0, 30}, {0.30f, 0.70f, 0.25f, 1});
  fillImage->preserveAspect = false;
  fillImage->sliced = fill.HasBorders();
  view.ProcessFillImg = &fillImage->GetNode();
  // Placeholder text; the panel writes the real count and month length each time it refreshes the
  // progress.
  view.CrownCount = PageParts::Label(view.ProcessRect, "CrownCount", "0 / 30", {0, -28}, {300, 44}, 30,
                                     style.titleFont, PageParts::kValueColor);
  view.BtnCupTips = TableButton::Create(view.ProcessRect, "BtnCupTips", "",
                                        style.SpriteOf("DailyChallenge", "cup_L_1"), style.font, {0, 12},
                                        {66, 77});
  if (auto* image = view.BtnCupTips->GetNode().GetComponent<Image>()) {
    image->preserveAspect = true;
    image->color = {1, 1, 1, 1};
  }
  view.GoldCupCount = PageParts::Label(view.ProcessRect, "GoldCupCount", "30", {0, -48}, {90, 36}, 26,
                                       style.titleFont, kGold);
}

void BuildBottom(DailyCalendarView& view, Node* panel, const PanelStyle& style) {
  view.Bottom = PageParts::Block(panel, "Bottom", {kBlockWidth, kBottomHeight}, style);
  // Both sprites are looked up once here, so SetSmallCrown can switch between them without needing
  // the style again.
  view.SmallCrownWon = style.SpriteOf("DailyChallenge", "crown");
  view.SmallCrownNotWon = style.SpriteOf("DailyChallenge", "crown_gray");
  view.SmallCrownImage = Picture(view.Bottom, "SmallCrown", style.SpriteOf("DailyChallenge", "crown_gray"),
                                 {-250, 62}, {76, 66}, {0.6f, 0.6f, 0.6f, 1});
  view.ChosenDateText = PageParts::Label(view.Bottom, "ChosenDate", "", {40, 80}, {460, 46}, 32,
                                         style.titleFont, PageParts::kValueColor);
  // Left alignment makes the box's left edge the text's starting point, so a change of box width
  // in Layout needs a matching change of its centre.
  view.ChosenDateText->hAlign = Text::HAlign::Left;
  view.DateText = PageParts::Label(view.Bottom, "DateText", "", {40, 38}, {460, 40}, 26, style.font,
                                   TablePopup::TextColor);
  view.DateText->hAlign = Text::HAlign::Left;
  view.BtnPlay = TableButton::CreatePill(view.Bottom, "BtnPlay", Ui("DailyChallenge.StartChallenge", "Play"),
                                         style.SpriteOf("Setting", "btn_green"), style.titleFont, {0, -52},
                                         {400, 104});
}

}  // namespace

DailyCalendarView DailyCalendarView::Build(Node* panel, const PanelStyle& style) {
  // The positions given while building are mostly portrait ones and are starting values; Layout
  // must run before the view is drawn for a real screen. The view is returned by value, which
  // copies pointers and sprites but no nodes.
  DailyCalendarView view;
  view.TopbgRectTransform = PageParts::TitleBar(panel, Ui("DailyChallenge.Title", "Daily Challenge"), 720, style);
  view.BtnClose = PageParts::CloseButton(view.TopbgRectTransform, 720, style);
  view.BtnHelp = TableButton::CreateIcon(view.TopbgRectTransform, "BtnHelp", Ui("DailyChallenge.Help", "How it works"),
                                         style.SpriteOf("Setting", "icon_rules"), style.font, {-300, 0}, 64);
  view.BtnHelp->SetIconLayout(64, false);

  view.TotalRow = panel->CreateChild("TotalRow");
  view.TotalRow->SetSizeDelta({kBlockWidth, 70});
  Picture(view.TotalRow, "TotalCrown", style.SpriteOf("DailyChallenge", "crown"), {-300, 0}, {60, 52}, kGold);
  view.TotalCrownText = PageParts::Label(view.TotalRow, "TotalCrownText", "0", {-195, 0}, {140, 56}, 40,
                                         style.titleFont, {1, 0.86f, 0.35f, 1});
  view.TotalCrownText->hAlign = Text::HAlign::Left;
  view.BtnCups = TableButton::CreatePill(view.TotalRow, "BtnCups", Ui("DailyChallenge.Cups", "Cups"),
                                         style.SpriteOf("Setting", "btn_orange"), style.titleFont, {240, 0},
                                         {210, 72});

  BuildMonthBody(view, panel, style);
  BuildProgress(view, panel, style);
  BuildBottom(view, panel, style);

  view.CrownOnTheDay = style.SpriteOf("WinGame", "win_crow1");
  view.CrownLater = style.SpriteOf("WinGame", "win_crow");
  // The large crown hangs directly under the panel rather than in the month body, so it can be
  // shown while the body is still hidden. It stays inactive until the crown sequence starts.
  view.CrownTransform = panel->CreateChild("Crown");
  view.CrownTransform->SetSizeDelta({300, 240});
  view.CrownImage = view.CrownTransform->AddComponent<Image>(view.CrownOnTheDay);
  view.CrownImage->preserveAspect = true;
  view.CrownImage->raycastTarget = false;
  view.CrownTransform->SetActive(false);
  return view;
}

// Portrait adapts to the screen's height and landscape to its width. A portrait height of 1408
// gives a spread of 1.1 at full scale, while 1024 gives 0.8 for both spread and scale. A landscape
// width of 1016 gives (1016 - 40) / 1220 = 0.8. The 0.5 limits stop the blocks from shrinking
// without end on very small screens.
void DailyCalendarView::Layout(bool landscape, Vec2 screen) {
  const float barWidthTitle = landscape ? 990 : 720;
  // Portrait: a screen longer than the reference spreads the blocks a little, a lower one
  // (nearer to square) draws them all smaller.
  const float spread = landscape ? 1 : std::clamp(screen.y / 1280, 0.5f, kMostSpread);
  const float portraitScale = std::min(spread, 1.0f);
  // Landscape: the month and the column beside it close up on a screen nearer to square.
  const float squeeze = std::clamp((screen.x - 40) / kLandscapeWidth, 0.5f, 1.0f);
  const float top = landscape ? 360 : 640 * spread;
  const float barScale = landscape ? 1 : portraitScale;
  TopbgRectTransform->SetSizeDelta({barWidthTitle, PageParts::kBarHeight});
  TopbgRectTransform->SetLocalScale({barScale, barScale, 1});
  // The bar is placed by its centre, so half its height and the 20 unit gap are taken off the top
  // edge. Both are scaled together, which keeps the gap in proportion when the bar shrinks.
  TopbgRectTransform->SetLocalPosition({0, top - (PageParts::kBarHeight / 2 + 20) * barScale, 0});
  BtnClose->GetNode().SetLocalPosition({barWidthTitle / 2 - 60, 0, 0});
  BtnHelp->GetNode().SetLocalPosition({-barWidthTitle / 2 + 60, 0, 0});
  if (landscape) {
    // Offsets and scales shrink by the same squeeze, so the two columns keep their proportions. At
    // full size the month reaches from about -611 to 81 and the side column from 95 to 595, some
    // 1206 units, which fits kLandscapeWidth.
    Panel->SetLocalPosition({-265 * squeeze, -80, 0});
    Panel->SetLocalScale({0.94f * squeeze, 0.94f * squeeze, 1});
    for (Node* side : {TotalRow, ProcessRect, Bottom}) side->SetLocalScale({squeeze, squeeze, 1});
    TotalRow->SetSizeDelta({kSideWidth, 70});
    TotalRow->SetLocalPosition({345 * squeeze, 170, 0});
    // The total's crown has no field of its own and is found by the name Build gave it. The result
    // is used unchecked, so the two names must stay the same.
    TotalRow->Find("TotalCrown")->SetLocalPosition({-205, 0, 0});
    TotalCrownText->GetNode().SetLocalPosition({-100, 0, 0});
    BtnCups->GetNode().SetLocalPosition({145, 0, 0});
    ProcessRect->SetSizeDelta({kSideWidth, kProgressHeight});
    ProcessRect->SetLocalPosition({345 * squeeze, 45, 0});
    LayoutProgress(kSideWidth);
    Bottom->SetSizeDelta({kSideWidth, kBottomHeight});
    Bottom->SetLocalPosition({345 * squeeze, -200, 0});
    SmallCrownImage->GetNode().SetLocalPosition({-180, 62, 0});
    ChosenDateText->GetNode().SetLocalPosition({50, 80, 0});
    // Narrower text boxes for the narrower block: 340 units around x 50 start at -120, just right
    // of the small crown, which ends at -142.
    ChosenDateText->GetNode().SetSizeDelta({340, 46});
    DateText->GetNode().SetLocalPosition({50, 38, 0});
    DateText->GetNode().SetSizeDelta({340, 40});
  } else {
    // At spread 1 the body spans -135 to 435, and the progress block begins 15 units below it at
    // -150. Below 1, positions and scales shrink alike, so the gaps stay in proportion. Above 1
    // only the positions move: at 1.1 that gap opens to about 52 units while the blocks keep their
    // size.
    Panel->SetLocalPosition({0, 150 * spread, 0});
    for (Node* block : {Panel, TotalRow, ProcessRect, Bottom}) {
      block->SetLocalScale({portraitScale, portraitScale, 1});
    }
    TotalRow->SetSizeDelta({kBlockWidth, 70});
    TotalRow->SetLocalPosition({0, 472 * spread, 0});
    TotalRow->Find("TotalCrown")->SetLocalPosition({-300, 0, 0});
    TotalCrownText->GetNode().SetLocalPosition({-195, 0, 0});
    BtnCups->GetNode().SetLocalPosition({240, 0, 0});
    ProcessRect->SetSizeDelta({kBlockWidth, kProgressHeight});
    ProcessRect->SetLocalPosition({0, -225 * spread, 0});
    LayoutProgress(kBlockWidth);
    Bottom->SetSizeDelta({kBlockWidth, kBottomHeight});
    Bottom->SetLocalPosition({0, -445 * spread, 0});
    SmallCrownImage->GetNode().SetLocalPosition({-250, 62, 0});
    ChosenDateText->GetNode().SetLocalPosition({40, 80, 0});
    ChosenDateText->GetNode().SetSizeDelta({460, 46});
    DateText->GetNode().SetLocalPosition({40, 38, 0});
    DateText->GetNode().SetSizeDelta({460, 40});
  }
}

void DailyCalendarView::LayoutProgress(float width) {
  const float left = -width / 2;
  ProcessCrownTran->SetLocalPosition({left + 60, 10, 0});
  // The bar gets what is left after 110 units for the crown and 140 for the cup. A width of 716
  // gives a bar of 466 centred at -15, reaching from -248 to 218, with the cup at 288. A width of
  // 500 gives a bar of 250 with the same centre.
  barWidth = width - 250;
  const float barCentre = left + 110 + barWidth / 2;
  ProcessBar->SetSizeDelta({barWidth, 30});
  ProcessBar->SetLocalPosition({barCentre, 22, 0});
  CrownCount->GetNode().SetLocalPosition({barCentre, -28, 0});
  BtnCupTips->GetNode().SetLocalPosition({width / 2 - 70, 12, 0});
  GoldCupCount->GetNode().SetLocalPosition({width / 2 - 70, -48, 0});
  // The fill's size and place come from barWidth, which has just changed; without this call the
  // fill would keep the width of the former orientation.
  SetFill(fill);
}

void DailyCalendarView::SetSmallCrown(bool won) {
  SmallCrownImage->sprite = won ? SmallCrownWon : SmallCrownNotWon;
  // Without the sprite the two states would look alike, so the tint alone tells won from not won.
  if (!SmallCrownImage->sprite.Valid()) SmallCrownImage->color = won ? Rgba{0.95f, 0.75f, 0.2f, 1} : Rgba{0.6f, 0.6f, 0.6f, 1};
}

void DailyCalendarView::SetFill(float amount) {
  // The clamp keeps the fill inside the bar whatever a caller or a tween passes. The fill is
  // placed by its centre, so it moves half as far as it grows and its starting edge stays put:
  // with a bar of 466, a fill of 0.5 is 233 wide and centred at -116.5, its edge still at -233.
  fill = std::clamp(amount, 0.0f, 1.0f);
  // Grows from the bar's start (its right end in a mirrored, right-to-left panel).
  ProcessFillImg->SetLocalPosition({-barWidth / 2 + barWidth * fill / 2, 0, 0});
  ProcessFillImg->SetSizeDelta({barWidth * fill, 30});
  // An empty bar switches the fill node off, so nothing of it is drawn at zero width.
  ProcessFillImg->SetActive(fill > 0);
}

}  // namespace tessaly
