/*
 * Joins the daily calendar, the month cups and the daily help to a running table. AttachTable
 * registers a template for each panel, with the functions the calendar calls back into the game,
 * and connects the calendar to the day change and to saving. Opening from the panels goes through
 * a check of the network time, while the win view and the way back from the win panel create the
 * calendar directly. Panels and helpers are mostly looked up through their Instance pointers at
 * the moment of the call, since they may not exist yet or any more.
 */
#include "app/DailyPanels.h"

#include "app/AppGameRoot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/OnlineContent.h"
#include "daily/DailyChallengePanel.h"
#include "daily/DailyDealStart.h"
#include "daily/DailyHelpPanel.h"
#include "daily/MonthPanel.h"
#include "game/celebration/WinPanel.h"
#include "game/celebration/WinRecords.h"
#include "game/table/NewGamePage.h"
#include "online/TimeHelper.h"
#include "panels/AlertPopupPanel.h"
#include "panels/HomePagePanel.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "panels/RateUsPanel.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

namespace {

// Without a TimeHelper this is a default DateTime, so callers that need a real date ask
// NetworkTimeKnown first.
DateTime NetworkNow() {
  return TimeHelper::Init ? TimeHelper::Init->Now() : DateTime{};
}

bool NetworkTimeKnown() { return TimeHelper::Init && TimeHelper::Init->Sync(); }

// The returned services hold the page by reference and are kept in the calendar's template, so the
// page must still be there when the calendar uses them.
DailyChallengePanel::Services CalendarServices(NewGamePage& page) {
  DailyChallengePanel::Services services;
  services.now = NetworkNow;
  services.networkTime = NetworkTimeKnown;
  services.startGame = [](const DateTime& day) {
    if (DailyDealStart* deals = OnlineContent::DailyDeals()) deals->StartNewGame(day);
    else Log("calendar: no daily deals on this table");
  };
  services.playOneShot = [&page](const std::string& name) { page.PlayOneShot(name); };
  // Each place that shows the daily red point is refreshed only if it exists at that moment.
  services.refreshRedPoints = [] {
    if (NewGamePage::Instance) NewGamePage::Instance->RefreshDailyRedPoint();
    if (HomePagePanel::Instance) HomePagePanel::Instance->RefreshDailyRedPoint();
    if (NewGamePanel* sheet = NewGamePanel::Existing()) sheet->RefreshDailyRedPoint();
  };
  services.worldmap = [] { return OnlineContent::Worldmap(); };
  services.queueWinPanel = [] {
    PanelPopupHelper* popups = PanelPopupHelper::Instance;
    if (!popups) return;
    // The turn is asked for only once there is a queue to put the panel in. The rating panel is
    // added before the win panel, and the win panel is added either way.
    if (WinRecords::TakeRatePromptTurn(APPGlobalSetting::Instance(), AppGameData::Instance(),
                                       AppStatisticsData::Instance())) {
      popups->AddPopupPanel(RateUsPanel::Path);
    }
    popups->AddPopupPanel(WinPanel::Path);
  };
  return services;
}

// The home panel and the new-game sheet open the calendar only with the network time; the
// home panel asks for it once more first.
void OpenCalendar(PanelFromSource from) {
  if (!NetworkTimeKnown()) {
    // The time is tested again right after the request. If it is still unknown, the player gets
    // the alert and has to ask again; nothing here opens the calendar later.
    if (from != PanelFromSource::NewGamePage && TimeHelper::Init) TimeHelper::Init->StartGetServerTime();
    if (!NetworkTimeKnown()) {
      if (AlertPopupPanel* alert = AlertPopupPanel::Instance()) alert->Show(AlertDetail::DailyNetFailAlert);
      return;
    }
  }
  DailyChallengePanel* calendar = DailyChallengePanel::Create();
  if (!calendar) return;
  calendar->Show();
  calendar->FromSource = from;
}

// At a new day an open calendar shows the new day; a hidden one is rebuilt when next opened.
void OnNewDay() {
  DailyChallengePanel* calendar = DailyChallengePanel::Instance;
  if (!calendar) return;
  if (calendar->Shown()) {
    calendar->RefreshNewDay();
  } else {
    calendar->GetNode().Destroy();
  }
}

// `now YYYY-MM-DD HH:MM`: the simulated wall clock jumps there; a known network time jumps
// with it. A new day is counted as the game counts it: when it comes back (`resume`).
void AddNowCommand(GameSession& session) {
  // This is null when the game runs in a window. The command is registered all the same and
  // answers with the reason.
  HeadlessPlatform* headless = session.Headless();
  session.Driver().AddCommand("now", [headless](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (!headless) return "now needs --headless";
    std::string text;
    // The driver hands over separate words, so "2024-03-01" and "09:30" are joined again with one
    // space, the form ParseWallClock requires.
    for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
    const auto wall = ParseWallClock(text);
    if (!wall) return "usage: now YYYY-MM-DD HH:MM";
    // The clock is read before and after the change, so the network time moves by the distance the
    // local clock really jumped, backwards as well as forwards.
    const auto before = headless->LocalNow();
    headless->SetLocalWallClock(*wall);
    const auto jump = std::chrono::duration_cast<std::chrono::nanoseconds>(headless->LocalNow() - before);
    // Nanoseconds become steps of 100 ns: a jump of one minute is 60,000,000,000 ns, or
    // 600,000,000 steps.
    if (TimeHelper::Init) TimeHelper::Init->ShiftClock(jump.count() / 100);
    return std::nullopt;
  });
}

}  // namespace

// The panel layer must already exist, as it is dereferenced without a test. The templates keep
// their own copies of style and services, because they run after this call has returned.
void DailyPanels::AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style) {
  PanelLayer& layer = *PanelLayer::Instance;
  DailyChallengePanel::Services services = CalendarServices(page);
  layer.RegisterTemplate(DailyChallengePanel::Path, [style, services](Node* parent) {
    return DailyChallengePanel::Build(parent, style, services);
  });
  layer.RegisterTemplate(MonthPanel::Path, [style](Node* parent) { return MonthPanel::Build(parent, style, NetworkNow); });
  layer.RegisterTemplate(DailyHelpPanel::Path, [style](Node* parent) { return DailyHelpPanel::Build(parent, style); });
  layer.SetOpener("DailyChallengePanel", OpenCalendar);
  session.Root().onNewDay.Connect(OnNewDay);
  // A game sent to the background may never come back: a crown sequence's records go with
  // the save.
  session.Root().onSaving.Connect([] {
    if (DailyChallengePanel::Instance) DailyChallengePanel::Instance->SettleCrownRecords();
  });
  AddNowCommand(session);
}

// The result tells the celebration whether the calendar has taken over the win; on false nothing
// has been shown.
bool DailyPanels::ShowDailyWin(const DateTime& day) {
  DailyChallengePanel* calendar = DailyChallengePanel::Create();
  if (!calendar) return false;
  calendar->ShowWinPanel(day);
  return true;
}

// Opens on the day held in the game record and, unlike OpenCalendar, does not ask for the network
// time.
void DailyPanels::ShowChallenge() {
  DailyChallengePanel* calendar = DailyChallengePanel::Create();
  if (!calendar) return;
  calendar->ShowPanel(AppGameData::Instance().DailyDay);
  calendar->FromSource = PanelFromSource::NewGamePage;
}

// A panel that is not showing leaves its key out of the dump altogether, rather than writing null.
void DailyPanels::ExtendDump(nlohmann::json& dump) {
  DailyChallengePanel* calendar = DailyChallengePanel::Instance;
  if (calendar && calendar->Shown()) dump["calendar"] = calendar->Dump();
  MonthPanel* months = MonthPanel::Instance;
  if (months && months->GetNode().ActiveInHierarchy()) dump["monthCups"] = months->Dump();
}

}  // namespace tessaly
