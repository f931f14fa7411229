/*
 * Runs the daily calendar: opening it, browsing two months, choosing a day, starting its game and
 * playing the crown sequence after a win. Each way in goes through Open and InitMonthInfo, which
 * draw the month, pick a day and store the month's count that the progress display reads
 * afterwards. ShowWinPanel draws the month with the won day held back, records the win, then lets
 * timed routines bring the crown to its cell and to the progress bar. Those routines compare a
 * generation number after each wait, so stopping the sequence makes them end quietly. The win's
 * records are settled once, however the calendar closes.
 */
#include "daily/DailyChallengePanel.h"

#include <cstdio>
#include <memory>

#include "daily/DailyChallengeItem.h"
#include "daily/DailyHelpPanel.h"
#include "daily/DailyWinRecords.h"
#include "daily/MonthPanel.h"
#include "game/table/TableButton.h"
#include "language/LanguageService.h"
#include "language/LocalDates.h"
#include "panels/AlertPopupPanel.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

DailyChallengePanel* DailyChallengePanel::Instance = nullptr;

namespace {

using PageParts::Ui;

// How often an open calendar looks whether a new day has begun.
constexpr float kClockCheckSeconds = 1;
// Arrows that lead nowhere are drawn faint; pressing one says why.
constexpr float kFaintAlpha = 0.35f;

std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

DateTime DayOf(const DateTime& month, int day) {
  // A day the month does not have falls back to the date of the month value passed in, so the
  // result is a valid date in any case.
  return DateTime::FromParts(month.Year(), month.Month(), day, 0, 0, 0, DateTimeKind::Local)
      .value_or(month.Date());
}

void SetFaint(TableButton* button, bool faint) {
  // Only the alpha changes. The button still takes presses, which lets OnClick explain why the
  // arrow leads nowhere.
  if (auto* image = button->GetNode().GetComponent<Image>()) image->color.a = faint ? kFaintAlpha : 1;
}

}  // namespace

Node* DailyChallengePanel::Build(Node* parent, const PanelStyle& style, Services services) {
  Node* node = PageParts::Page(parent, "DailyChallengePanel");
  auto* panel = node->AddComponent<DailyChallengePanel>();
  panel->services_ = std::move(services);
  panel->view_ = DailyCalendarView::Build(node, style);
  DailyCalendarView& view = panel->view_;
  PanelLayer* layer = PanelLayer::Instance;
  // Ties a button to its OnClick index and registers its node under a name with the panel layer,
  // when there is one. The callbacks hold the panel by raw pointer, so the buttons must not
  // outlive it.
  auto button = [panel, layer](TableButton* target, int index, const std::string& name) {
    target->onRelease = [panel, index] { panel->OnClick(index); };
    if (layer) layer->NameTarget(name, &target->GetNode());
  };
  button(view.BtnClose, kClose, "calendar.close");
  button(view.BtnHelp, kHelp, "calendar.help");
  button(view.BtnLeft, kPrevious, "calendar.previous");
  button(view.BtnRight, kCurrent, "calendar.current");
  button(view.BtnCupTips, kCupTips, "calendar.tips");
  button(view.BtnPlay, kPlay, "calendar.play");
  button(view.BtnCups, kMonthCups, "calendar.cups");
  for (DailyChallengeItem* item : view.DailyChallengeItemList) {
    item->onChoose = [panel](int day) { panel->OnPlayerChoose(day); };
    if (layer) layer->NameTarget("calendar.day " + std::to_string(item->DateNumber), &item->GetNode());
  }
  node->SetActive(false);
  Instance = panel;
  return node;
}

DailyChallengePanel* DailyChallengePanel::Create() { return PanelLayer::InFront<DailyChallengePanel>(); }

DateTime DailyChallengePanel::Today() const {
  // The time of day is dropped, so two calls on the same day compare equal and Update sees a
  // change only when the date moves. Without a clock service a default date is used.
  return (services_.now ? services_.now() : DateTime{}).Date();
}

bool DailyChallengePanel::Shown() const { return GetNode().ActiveSelf(); }

void DailyChallengePanel::Show() {
  RefreshRedPoint();
  // Only a starting value: drawing the month ends by choosing its default day, which replaces this
  // date.
  chooseDate = Today();
  ShowPanel(chooseDate);
}

void DailyChallengePanel::ShowPanel(const DateTime& tempTime) {
  // The order matters. An old sequence is stopped before anything is drawn, and ExpectTime is
  // cleared before Open because InitMonthInfo would otherwise hold back the last awarded day. The
  // progress comes after Open, since it reads the month and count that Open has just set.
  StopCrownSequence();
  ExpectTime = 0;
  Open(tempTime);
  RefreshCompleteProcess(false);
  RegisterCalendarBackKey();
}

void DailyChallengePanel::Open(const DateTime& shown) {
  SetScreenChangeEvent();
  AskStatusBar(true);
  InitMonthInfo(shown);
  // A crown sequence closed in its first moments leaves the body hidden, so each opening shows it
  // again.
  view_.Panel->SetActive(true);
  view_.TotalCrownText->SetText(std::to_string(AppStatisticsData::Instance().DailyGameCount));
  // Remembers which day the calendar was drawn for; Update compares it with the clock to notice
  // midnight.
  drawnToday_ = Today();
  clockCheck_ = 0;
}

void DailyChallengePanel::RegisterCalendarBackKey() {
  // Removed before it is added, so opening a calendar that is already open leaves it with one
  // registration.
  UnRegisterBackKey("DailyChallengePanel");
  RegisterBackKey("DailyChallengePanel");
}

void DailyChallengePanel::AskStatusBar(bool show) {
  // The flag pairs each Show with one Hide: repeated requests are dropped, and a hide without an
  // earlier show does nothing. With no layer the flag stays as it was, since nothing was asked.
  if (show == statusBarAsked_ || !PanelLayer::Instance) return;
  statusBarAsked_ = show;
  if (show) {
    PanelLayer::Instance->StatusBar().Show();
  } else {
    PanelLayer::Instance->StatusBar().Hide();
  }
}

void DailyChallengePanel::HidePanel() {
  // However the calendar leaves, a win whose crown is still on its way is counted whole.
  SettleCrownRecords();
  // Must follow the settling of the records: it clears the running flag, and SettleCrownRecords
  // does nothing once that is false.
  StopCrownSequence();
  CancelScreenChangeEvent();
  GetNode().SetActive(false);
  AskStatusBar(false);
  UnRegisterBackKey("DailyChallengePanel");
  ClearFromSource();
}

bool DailyChallengePanel::OnBackKeyPressed(const std::string&) {
  // The back key takes the same path as the close button, so during a crown sequence it also leads
  // on to the win panel.
  Close();
  return false;
}

void DailyChallengePanel::Close() {
  // Closing during a crown sequence skips the rest of it: the win panel follows at once.
  if (crown_.running) {
    // Hiding alone would settle the records but not queue the win panel, so a running sequence has
    // to leave through here.
    FinishCrownSequence();
  } else {
    HidePanel();
  }
}

void DailyChallengePanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  view_.Layout(Landscape(), GetNode().RectSize());
}

void DailyChallengePanel::RefreshRedPoint() {
  // Cleared before the callback runs, so a red point worked out from this flag already sees it
  // off.
  AppGameData::Instance().TodayShowDaily = false;
  if (services_.refreshRedPoints) services_.refreshRedPoints();
}

void DailyChallengePanel::RefreshNewDay() {
  RefreshRedPoint();
  // A crown on its way keeps its month; the calendar hides when it has landed.
  if (crown_.running) return;
  ShowPanel(Today());
}

void DailyChallengePanel::Update(float dt) {
  if (crown_.running) {
    // The sequence is paced by the waits in its routines; this sum is what Dump reports. Returning
    // here also puts off the new day check until the crown is done.
    crown_.elapsed += dt;
    return;
  }
  // Unscaled time keeps the check at about once a second even if the game's time is slowed or
  // paused.
  clockCheck_ += GetScene().Time().UnscaledDeltaTime();
  if (clockCheck_ < kClockCheckSeconds) return;
  clockCheck_ = 0;
  if (Today() != drawnToday_) RefreshNewDay();
}

void DailyChallengePanel::InitMonthInfo(const DateTime& showTime) {
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  // Build leaves the ExpectTime day uncompleted and uncounted. In a crown sequence this shows the
  // month as it was before the win.
  const DailyCalendarMonth month = DailyCalendarMonth::Build(showTime, Today(), statistics, ExpectTime);
  ShowDateTime = showTime;
  totalDay = month.days;
  currentTime = DayOf(showTime, 1);
  view_.MonthTitle->SetText(LocalDates(LanguageService::Instance()).MonthTitle(month.year, month.month));
  SetMonthButtons(month.currentMonth);
  for (DailyChallengeItem* item : view_.DailyChallengeItemList) {
    // The old selection is cleared before the cell takes its new values, because Initialize does
    // not reset the selection flag.
    item->UnPlayerChoose();
    const CalendarCell* cell = month.Cell(item->DateNumber);
    // Months shorter than 31 days have no cell for the last items, which are hidden instead of
    // removed so a longer month can use them again.
    item->GetNode().SetActive(cell != nullptr);
    if (!cell) continue;
    // Rows go downwards from the first one: column 3 in row 2 stands at x 0 and y 118 - 2 * 71 =
    // -24.
    item->GetNode().SetLocalPosition({DailyCalendarView::itemX[static_cast<std::size_t>(cell->column)],
                                      DailyCalendarView::FirstRowY - DailyCalendarView::RowStep * cell->row, 0});
    item->Initialize(cell->state == CalendarCellState::Future ? 0 : 1, cell->crown);
  }
  // Comes after the loop, since drawing a cell would wipe the selected colours, and after
  // ShowDateTime and totalDay are set, since the choice relies on both.
  OnPlayerChoose(month.DefaultSelection());
  // The accessor gives a reference, so this overwrites the stored month count with the one just
  // taken from the day table. RefreshCompleteProcess, ShowCupTips and ProcessEffect read it from
  // there.
  statistics.GetDailyMonthDailyInfoDic(showTime) = month.completed;
}

void DailyChallengePanel::SetMonthButtons(bool currentMonth) {
  // Exactly one arrow is usable at a time, as there are just two months to move between.
  previousUsable_ = currentMonth;
  currentUsable_ = !currentMonth;
  SetFaint(view_.BtnLeft, !previousUsable_);
  SetFaint(view_.BtnRight, !currentUsable_);
}

DailyChallengeItem* DailyChallengePanel::Cell(int day) const {
  if (day < 1 || day > 31) return nullptr;
  return view_.DailyChallengeItemList[static_cast<std::size_t>(day - 1)];
}

void DailyChallengePanel::OnPlayerChoose(int day) {
  DailyChallengeItem* chosen = Cell(day);
  // Refuses days outside the month drawn, whose cells are hidden, before any state changes; the
  // earlier selection then stays as it was.
  if (!chosen || day > totalDay) return;
  currentTime = DayOf(ShowDateTime, day);
  chooseDate = currentTime.Date();
  // Read from the day table and not from the cell, because during a crown sequence the cell of the
  // won day may still be drawn as not won.
  const bool won = AppStatisticsData::Instance().GetDailyDayDictionary(chooseDate) != 0;
  view_.BtnPlay->SetLabel(won ? Ui("GameOver.Replay", "Play Again") : Ui("DailyChallenge.StartChallenge", "Play"));
  view_.DateText->SetText(won ? Ui("DailyChallenge.TodayComplete", "Completed")
                              : Ui("DailyChallenge.TodayNotComplete", "Not completed yet"));
  view_.ChosenDateText->SetText(
      LocalDates(LanguageService::Instance()).Date(chooseDate.Year(), chooseDate.Month(), chooseDate.Day()));
  view_.SetSmallCrown(won);
  for (DailyChallengeItem* item : view_.DailyChallengeItemList) {
    // The chosen cell is skipped and coloured last, so pressing the selected day again simply
    // repeats its colours.
    if (item != chosen) item->UnPlayerChoose();
  }
  chosen->PlayerChoose();
}

void DailyChallengePanel::RefreshCompleteProcess(bool completeEffect) {
  view_.GoldCupCount->SetText(std::to_string(totalDay));
  int n = AppStatisticsData::Instance().GetDailyMonthDailyInfoDic(ShowDateTime);
  // The crown on its way is left out, when it was counted at all.
  if (completeEffect && crown_.dayRecorded) --n;
  view_.CrownCount->SetText(std::to_string(n) + " / " + std::to_string(totalDay));
  view_.SetFill(totalDay > 0 ? static_cast<float>(n) / static_cast<float>(totalDay) : 0);
}

int DailyChallengePanel::CalcLastUncompleteDay() const {
  // Builds the month afresh without holding a day back, unlike InitMonthInfo. A win recorded just
  // before counts as completed, so if the 15th was won and the 14th is open, the 14th is chosen.
  return DailyCalendarMonth::Build(ShowDateTime, Today(), AppStatisticsData::Instance()).DefaultSelection();
}

void DailyChallengePanel::UpdatePlayerDataMonthCount(const DateTime& day) {
  const bool network = services_.networkTime && services_.networkTime();
  // Kept for RefreshCompleteProcess, which takes one off the count only if the win went in with a
  // network time. The clock is called unchecked in that case, so services that report network time
  // must also supply now.
  crown_.dayRecorded = network;
  DailyWinRecords::RecordDayWon(AppStatisticsData::Instance(), day,
                                network ? std::optional<DateTime>(services_.now()) : std::nullopt);
}

void DailyChallengePanel::OnClick(int index) {
  PlayBtnClick();
  switch (index) {
    case kClose: Close(); break;
    case kHelp: DailyHelpPanel::Open(); break;
    // A refused press keeps the selection, so play still starts the day that is marked.
    case kPrevious:
      if (!previousUsable_) {
        ShowMessage("DailyChallenge.Tip2", Ui("DailyChallenge.Tip2", "Only this month and last month can be played."));
        break;
      }
      // Cleared before the month is drawn, otherwise a day awarded earlier would still be shown as
      // not won. The target month is counted from today, not from the month on screen.
      ExpectTime = 0;
      InitMonthInfo(DailyCalendarMonth::PreviousMonth(Today()));
      RefreshCompleteProcess(false);
      break;
    case kCurrent:
      if (!currentUsable_) {
        ShowMessage("DailyChallenge.Tip1", Ui("DailyChallenge.Tip1", "You are already looking at this month."));
        break;
      }
      ExpectTime = 0;
      InitMonthInfo(Today());
      RefreshCompleteProcess(false);
      break;
    case kCupTips: ShowCupTips(); break;
    case kPlay:
      // The calendar is closed before the game starts. The chosen date survives hiding, so
      // StartNewGame can still read it.
      HidePanel();
      StartNewGame();
      break;
    case kMonthCups: MonthPanel::Open(); break;
    default: break;
  }
}

void DailyChallengePanel::ShowCupTips() {
  // The count stored when the month was last drawn decides all three lines. With 19 wins in a
  // 30-day month the first cup is earned, the second needs 1 more day and the third 11.
  const int done = AppStatisticsData::Instance().GetDailyMonthDailyInfoDic(ShowDateTime);
  const LanguageService& texts = LanguageService::Instance();
  const char* names[3] = {"MonthPanel.Cup1", "MonthPanel.Cup2", "MonthPanel.Cup3"};
  const char* fallbacks[3] = {"Bronze Cup", "Silver Cup", "Gold Cup"};
  const int thresholds[3] = {10, 20, totalDay};
  std::string message;
  for (int cup = 0; cup < 3; ++cup) {
    const std::string name = texts.GetStringFromFile("UI", names[cup], fallbacks[cup]);
    const int missing = thresholds[cup] - done;
    std::string line;
    if (missing == 1) {
      // The name has to stay argument 1, as the text refers to it by {1}; the leading "1" fills
      // place 0.
      line = texts.FormatFromFile("UI", "MonthPanel.CupNotFinishOneDay", "Win 1 more day to earn the {1}", {"1", name});
    } else if (missing > 0) {
      line = texts.FormatFromFile("UI", "MonthPanel.CupNotFinish1", "Win {0} more days to earn the {1}",
                                  {std::to_string(missing), name});
    } else {
      line = texts.FormatFromFile("UI", "DailyChallenge.Tip", "{0} earned!", {name});
    }
    // The line break goes before each line but the first, so the message has no empty line at
    // either end.
    message += (cup ? "\n" : "") + line;
  }
  ShowMessage("DailyChallenge.Cups", message);
}

void DailyChallengePanel::ShowMessage(const std::string& key, const std::string& text) {
  // The message is dropped when no alert panel exists.
  if (AlertPopupPanel* alert = AlertPopupPanel::Instance()) alert->ShowText(text, key);
}

void DailyChallengePanel::StartNewGame() {
  if (services_.startGame) services_.startGame(chooseDate);
}

void DailyChallengePanel::ShowWinPanel(const DateTime& tempTime) {
  // Each step relies on the one before. Stopping clears the old flags, so it comes before any are
  // set. ExpectTime must be set before Open draws the month without the win. Only then is the win
  // recorded, so that the next open day can be selected and the progress can show the count
  // without the new crown.
  StopCrownSequence();
  const DateTime day = tempTime.Date();
  ExpectTime = day.Ticks;
  Open(day);
  UpdatePlayerDataMonthCount(day);
  OnPlayerChoose(CalcLastUncompleteDay());
  crown_.running = true;
  crown_.recordsDone = false;
  crown_.day = day;
  crown_.elapsed = 0;
  RefreshCompleteProcess(true);
  // The body stays hidden while the large crown grows; the first routine below brings it back.
  view_.Panel->SetActive(false);
  RegisterCalendarBackKey();
  InitCrownInfo(day);
  // Each routine keeps the number it started with. StopCrownSequence raises the shared one, so a
  // routine that wakes later sees the difference and leaves the panel alone.
  const unsigned generation = crown_.generation;
  GetNode().StartRoutine([this, generation, dayNumber = day.Day()]() -> Routine {
    co_await WaitSeconds(BodyShowSeconds);
    if (generation != crown_.generation) co_return;
    view_.Panel->SetActive(true);
    StartCrownEffect(dayNumber);
  });
  // A separate timer ends the sequence after its full length, so the win panel still follows if
  // the flight could not start.
  GetNode().StartRoutine([this, generation]() -> Routine {
    co_await WaitSeconds(CrownSequenceSeconds);
    if (generation == crown_.generation) FinishCrownSequence();
  });
}

void DailyChallengePanel::InitCrownInfo(const DateTime& day) {
  // The crown's look depends on whether the day won is today by the panel's clock; a past day gets
  // the later crown.
  const bool sameDay = Today() == day.Date();
  view_.CrownImage->sprite = sameDay ? view_.CrownOnTheDay : view_.CrownLater;
  Node* crown = view_.CrownTransform;
  crown->SetAsLastSibling();
  crown->SetLocalPosition({0, 0, 0});
  // Starts small and grows to full size with the slight overshoot of OutBack.
  crown->SetLocalScale({CrownSmallScale, CrownSmallScale, 1});
  crown->SetActive(true);
  GetScene().Tweens().Scale(crown, 1, CrownGrowSeconds).SetEase(Ease::OutBack).SetLink(crown);
}

void DailyChallengePanel::StartCrownEffect(int day) {
  DailyChallengeItem* cell = Cell(day);
  // Without a visible cell there is no flight; the timer in ShowWinPanel still closes the
  // calendar.
  if (!cell || !cell->GetNode().ActiveSelf()) return;
  const unsigned generation = crown_.generation;
  GetNode().StartRoutine([this, generation, cell, day]() -> Routine {
    co_await WaitSeconds(FlightDelaySeconds);
    if (generation != crown_.generation) co_return;
    Node* crown = view_.CrownTransform;
    // CompleteIcon1 marks the landing place for both kinds of crown, since the two icons are made
    // without an offset and share the cell's centre. Its position is read even though it may be
    // inactive.
    Fly(&GetNode(), [cell] { return cell->CompleteIcon1; });
    GetScene().Tweens().Scale(crown, {CrownSmallScale, CrownSmallScale, 1}, FlightSeconds).SetLink(crown);
    if (services_.playOneShot) services_.playOneShot("crownshow");
    co_await WaitSeconds(FlightSeconds);
    if (generation != crown_.generation) co_return;
    // InitMonthInfo drew this day as not won. Now that the crown has landed, the cell is redrawn
    // with the real value from the day table.
    cell->Initialize(1, AppStatisticsData::Instance().GetDailyDayDictionary(DayOf(ShowDateTime, day)));
    UpdateCompleteEffect(day);
  });
}

void DailyChallengePanel::UpdateCompleteEffect(int day) {
  DailyChallengeItem* cell = Cell(day);
  const unsigned generation = crown_.generation;
  GetNode().StartRoutine([this, generation, cell]() -> Routine {
    co_await WaitSeconds(FlightDelaySeconds);
    if (generation != crown_.generation) co_return;
    Fly(cell->CompleteIcon1, [this] { return view_.ProcessCrownTran; });
    // The first wait is taken off, so the crown disappears CrownHideSeconds after this routine
    // began, not later.
    co_await WaitSeconds(CrownHideSeconds - FlightDelaySeconds);
    if (generation != crown_.generation) co_return;
    Node* crown = view_.CrownTransform;
    // Tweens are ended before the reset, so none can move or scale the crown after it is hidden.
    GetScene().Tweens().KillTweensOf(crown);
    crown->SetLocalScale({1, 1, 1});
    crown->SetActive(false);
    ProcessEffect();
  });
}

void DailyChallengePanel::ProcessEffect() {
  // This time the full count is read, with no crown left out. From 11 to 12 wins in a 30-day month
  // the bar grows from about 0.37 to 0.4, and the text changes only when the bar has arrived.
  const int n = AppStatisticsData::Instance().GetDailyMonthDailyInfoDic(ShowDateTime);
  const float to = totalDay > 0 ? static_cast<float>(n) / static_cast<float>(totalDay) : 0;
  const std::string text = std::to_string(n) + " / " + std::to_string(totalDay);
  GetScene().Tweens()
      .Float([this] { return view_.Fill(); }, [this](float fill) { view_.SetFill(fill); }, to, FillSeconds)
      .SetLink(&GetNode())
      .OnComplete([this, text] { view_.CrownCount->SetText(text); });
}

void DailyChallengePanel::Fly(Node* from, std::function<Node*()> to) {
  Node* crown = view_.CrownTransform;
  // Shared ownership keeps the progress alive after this method returns, since the tween's
  // callbacks go on using it.
  auto progress = std::make_shared<float>(0.0f);
  const auto place = [crown, from, to, progress] {
    // Both ends are read at each step, so the crown still heads for the right spot if a change of
    // layout moves the nodes mid-flight. At progress 0.25, a path from x 0 to 200 stands at 50.
    const Vec3 a = from->WorldPosition();
    const Vec3 b = to()->WorldPosition();
    const float t = *progress;
    crown->SetWorldPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
  };
  GetScene().Tweens()
      .Float([progress] { return *progress; }, [progress](float t) { *progress = t; }, 1, FlightSeconds)
      .SetLink(crown)
      .OnUpdate(place)
      .OnComplete(place);
}

void DailyChallengePanel::FinishCrownSequence() {
  // HidePanel settles the records too, but recordsDone turns that second call into nothing. The
  // win panel is queued last, once the calendar is gone.
  SettleCrownRecords();
  HidePanel();
  if (services_.queueWinPanel) services_.queueWinPanel();
}

void DailyChallengePanel::SettleCrownRecords() {
  if (!crown_.running || crown_.recordsDone) return;
  // Marked before the records are written, so one sequence enters its win date once. Without a
  // world map service a null pointer is passed on.
  crown_.recordsDone = true;
  DailyWinRecords::RecordWinDate(AppStatisticsData::Instance(), crown_.day,
                                 services_.worldmap ? services_.worldmap() : nullptr);
}

void DailyChallengePanel::StopCrownSequence() {
  // Raising the number cancels the routines still waiting. It is needed only while a sequence
  // runs; the rest puts the crown back to its resting state and does no harm when repeated.
  if (crown_.running) ++crown_.generation;
  crown_.running = false;
  crown_.dayRecorded = false;
  Node* crown = view_.CrownTransform;
  GetScene().Tweens().KillTweensOf(crown);
  crown->SetLocalScale({1, 1, 1});
  crown->SetActive(false);
}

nlohmann::json DailyChallengePanel::Dump() const {
  nlohmann::json cells = nlohmann::json::array();
  // Counted from the cells as drawn, not from the statistics. During a crown sequence the won day
  // is therefore reported as playable until its crown lands.
  int completed = 0;
  for (const DailyChallengeItem* item : view_.DailyChallengeItemList) {
    if (item->DateNumber > totalDay) continue;
    const char* state = !item->Pressable() ? "future" : item->completeStatus != 0 ? "completed" : "playable";
    if (item->Pressable() && item->completeStatus != 0) ++completed;
    cells.push_back({{"day", item->DateNumber}, {"state", state}, {"crown", item->completeStatus}});
  }
  nlohmann::json dump = {
      {"month", std::to_string(ShowDateTime.Year()) + "-" + Two(ShowDateTime.Month())},
      {"selected", std::to_string(chooseDate.Year()) + "-" + Two(chooseDate.Month()) + "-" + Two(chooseDate.Day())},
      {"cells", cells},
      {"completed", completed},
      {"days", totalDay},
      {"title", view_.MonthTitle->GetText()},
      {"progress", view_.CrownCount->GetText()},
      {"total", view_.TotalCrownText->GetText()},
      {"play", view_.BtnPlay->Label()},
      {"previousUsable", previousUsable_},
      {"currentUsable", currentUsable_},
      {"bodyShown", view_.Panel->ActiveSelf()}};
  // The sequence entry exists only while a crown is running, so its presence alone tells that
  // state.
  if (crown_.running) {
    const DateTime& day = crown_.day;
    dump["crownSequence"] = {{"day", std::to_string(day.Year()) + "-" + Two(day.Month()) + "-" + Two(day.Day())},
                             {"elapsed", crown_.elapsed},
                             {"crownShown", view_.CrownTransform->ActiveSelf()}};
  }
  return dump;
}

void DailyChallengePanel::OnDestroy() {
  // Gives the status bar back if the panel is destroyed while open; after a normal close this does
  // nothing.
  AskStatusBar(false);
  BasePopupPanel::OnDestroy();
  // Cleared only if it still points here, so a panel built since then stays reachable.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
