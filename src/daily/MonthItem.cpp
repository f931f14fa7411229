/*
 * Builds a month tile once and redraws it for a given date. Build creates both faces, the lock and
 * the cup with its count, and Initialize picks one of them by comparing the tile's month with the
 * current one. For an open month, ResetMonthInfo looks up the won days under the tile's key and
 * turns them into a cup code, which selects the picture and decides whether the in-progress line
 * shows. Build leaves the title empty and the state undecided, so Initialize has to run before the
 * tile is shown or queried.
 */
#include "daily/MonthItem.h"

#include "daily/DailyCalendarMonth.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "language/LocalDates.h"
#include "panels/PageParts.h"
#include "panels/PanelStyle.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kLockedText{0.55f, 0.58f, 0.62f, 1};
constexpr Rgba kHighlight{0.98f, 0.74f, 0.18f, 1};

Image* Picture(Node* parent, const std::string& name, const Sprite& sprite, Vec2 at, Vec2 size) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta(size);
  auto* image = node->AddComponent<Image>(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

// The codes do not rise with the wins. In a 30-day month 9 wins give 0, 10 give 3, 20 and 29 give
// 2, and 30 give 1. The tests run from low to high, so each one relies on those before it.
int MonthItem::CupProcess(int won, int days) {
  if (won <= 9) return 0;
  if (won < 20) return 3;
  if (won < days) return 2;
  return 1;
}

MonthItem* MonthItem::Build(Node* parent, int monthNumber, const PanelStyle& style) {
  Node* node = parent->CreateChild("Month" + std::to_string(monthNumber));
  node->SetSizeDelta({Width, Height});
  auto* item = node->AddComponent<MonthItem>();
  item->MonthNumber = monthNumber;
  // The index is the cup code itself, so CupProcess results and the picture names must stay in
  // step.
  for (int code = 0; code < 4; ++code) item->cups_[code] = style.SpriteOf("DailyChallenge", "cup_L_" + std::to_string(code));

  const Sprite plateSprite = style.SpriteOf("DailyChallenge", "cell_day");
  // The highlight is 12 units larger than the plate each way, which leaves a rim of 6 units on
  // each side.
  item->SelectBg = node->CreateChild("SelectBg");
  item->SelectBg->SetSizeDelta({Width + 12, Height + 12});
  auto* glow = item->SelectBg->AddComponent<Image>(plateSprite);
  glow->sliced = plateSprite.HasBorders();
  glow->color = kHighlight;
  glow->raycastTarget = false;
  Node* plateNode = node->CreateChild("Plate");
  plateNode->SetSizeDelta({Width, Height});
  auto* front = plateNode->AddComponent<Image>(plateSprite);
  front->sliced = plateSprite.HasBorders();
  // Without a plate picture the image is tinted pale grey instead of pure white.
  front->color = plateSprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.93f, 0.95f, 0.97f, 1};
  front->raycastTarget = false;

  item->MonthTitleText = PageParts::Label(node, "MonthTitle", "", {0, 70}, {Width - 16, 40}, 26, style.titleFont,
                                          PageParts::kValueColor);
  item->UnLockGo = node->CreateChild("UnLock");
  item->UnLockGo->SetSizeDelta({Width, Height});
  item->CupIcon = Picture(item->UnLockGo, "CupIcon", item->cups_[0], {0, 10}, {70, 82});
  item->CupCount = PageParts::Label(item->UnLockGo, "CupCount", "0/30", {0, -50}, {Width - 20, 34}, 26,
                                    style.titleFont, TablePopup::TextColor);
  item->DoingDesc = &PageParts::Label(item->UnLockGo, "DoingDesc",
                                      PageParts::Ui("MonthPanel.InProgress", "In progress"), {0, -77},
                                      {Width - 14, 26}, 20, style.font, {0.85f, 0.45f, 0.05f, 1})
                         ->GetNode();
  item->LockGo = node->CreateChild("Lock");
  item->LockGo->SetSizeDelta({Width, Height});
  Picture(item->LockGo, "LockIcon", style.SpriteOf("Setting", "lock"), {0, 0}, {64, 64});
  return item;
}

bool MonthItem::Locked() const { return LockGo->ActiveSelf(); }

void MonthItem::Initialize(const DateTime& now) {
  year_ = now.Year();
  // Year and month are joined without a separator or a leading zero, so March 2025 is "20253".
  // MonthPanel::Dump looks the count up by the same key.
  key = std::to_string(year_) + std::to_string(MonthNumber);
  totalDay = DailyCalendarMonth::DaysInMonth(year_, MonthNumber);
  MonthTitleText->SetText(LocalDates(LanguageService::Instance()).MonthName(MonthNumber));
  CupIcon->GetNode().SetAnchoredPosition({0, 10});
  const int current = now.Month();
  SelectBg->SetActive(false);
  DoingDesc->SetActive(false);
  // Only months are compared, as the tile takes its year from now. The early return leaves process
  // and the count text as they were, so readers must check Locked() first; totalDay is already
  // set.
  if (current < MonthNumber) {
    LockGo->SetActive(true);
    UnLockGo->SetActive(false);
    MonthTitleText->color = kLockedText;
    return;
  }
  MonthTitleText->color = PageParts::kValueColor;
  // Needs key and totalDay from above, and sets process, which the in-progress line below reads.
  ResetMonthInfo();
  UnLockGo->SetActive(true);
  LockGo->SetActive(false);
  // Covers the current month and the one before it. In March these are tiles 3 and 2; in January
  // only tile 1, because December belongs to the year before.
  if (MonthNumber == current || current == MonthNumber + 1) {
    SelectBg->SetActive(true);
    DoingDesc->SetActive(process == 0);
  }
}

void MonthItem::ResetMonthInfo() {
  const int won = AppStatisticsData::Instance().GetDailyMonthDailyInfoDic(key);
  CupCount->SetText(std::to_string(won) + "/" + std::to_string(totalDay));
  process = CupProcess(won, totalDay);
  CupIcon->sprite = cups_[process];
}

}  // namespace tessaly
