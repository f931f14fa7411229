/*
 * Connects a won table to its celebration and to the win panel that follows. PrepareTable runs
 * first and gives the table its hooks; AttachTable later creates the celebration those hooks look
 * for, and registers the win panel with services that act on the page. A won game still lying in
 * the record when another game starts is counted separately. The rest serves the driver: what is
 * playing or showing goes into the dump, and the next animation can be chosen.
 */
#include "app/GameCelebration.h"

#include "app/AppGameHelper.h"
#include "app/AppGameRoot.h"
#include "app/DailyPanels.h"
#include "app/GameSession.h"
#include "app/NewDayCheck.h"
#include "app/OnlineContent.h"
#include "game/celebration/TableWinHooks.h"
#include "game/celebration/WinCelebration.h"
#include "game/celebration/WinPanel.h"
#include "game/celebration/WinRecords.h"
#include "game/celebration/fountains/BaseCardAnimation.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "game/engine/SpiderTable.h"
#include "game/table/SavedGame.h"
#include "panels/GameStarts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

// The page and the platform are captured by reference and must outlive the win panel's template,
// which keeps a copy of these services.
WinPanel::Services PanelServices(GameSession& session, NewGamePage& page) {
  WinPanel::Services services;
  services.clearGame = [&page] { page.ClearGame(); };
  services.addScore = [&page](int bonus) { page.AddScore(bonus); };
  services.settledWin = [] {
    // With no celebration there is no settled win to hand over, and the panel gets nullopt.
    return WinCelebration::Instance ? WinCelebration::Instance->TakeSettledWin() : std::nullopt;
  };
  services.startGame = [&page](bool show) { page.StartGame(show); };
  services.startWinDealGame = [&page](bool show) { GameStarts::StartWinDealGame(page, show); };
  services.share = [] {
    if (AppGameRoot::Instance) AppGameHelper::ShareApp(AppGameRoot::Instance->Share());
  };
  services.playOneShot = [&page](const std::string& name) { page.PlayOneShot(name); };
  services.showChallenge = DailyPanels::ShowChallenge;
  Platform& platform = session.GetPlatform();
  // The date comes from the platform's local clock at each call, so a panel shown after midnight
  // sees the new day, and a simulated clock is followed too.
  services.today = [&platform] { return ToLocalDateTime(platform.LocalNow()).Date(); };
  return services;
}

}  // namespace

// The celebration does not exist yet at this point, so the hooks look up its Instance when they
// are called and do nothing while it is missing.
void GameCelebration::PrepareTable(NewGamePage::Services& services) {
  services.StartWinSequence = [] {
    if (WinCelebration::Instance) WinCelebration::Instance->StartCelebration();
  };
  services.OnTableCleared = [] {
    if (WinCelebration::Instance) WinCelebration::Instance->Cancel();
  };
}

void GameCelebration::AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style) {
  Node* node = page.GetNode().CreateChild("WinCelebration");
  WinCelebration::Hooks hooks = TableWinHooks(page);
  // The daily view is added here, before the hooks are moved into the component. It returns false
  // when no calendar can be shown.
  hooks.showDailyWin = DailyPanels::ShowDailyWin;
  node->AddComponent<WinCelebration>(std::move(hooks), APPGlobalSetting::Instance(),
                                     AppGameData::Instance(), AppStatisticsData::Instance());
  if (PanelLayer* layer = PanelLayer::Instance) {
    WinPanel::Services services = PanelServices(session, page);
    layer->RegisterTemplate(WinPanel::Path, [style, services](Node* parent) {
      return WinPanel::Build(parent, style, services);
    });
  }
}

// Works on the stored record alone, before any table is up. The saved game is read into a
// temporary table, and only one that reads without an error and is won gets counted; in the other
// cases the record and the statistics stay untouched.
void GameCelebration::SettleReplacedWin(AppGameData& record, AppStatisticsData& statistics) {
  if (!record.GameContinue) return;
  SpiderTable table;
  if (!SavedGame::Read(record, table).empty() || !table.IsWon()) return;
  WinRecords::CountWin(record, statistics);
  Log("the won game left during its celebration is counted before the game asked for starts");
}

void GameCelebration::ExtendDump(nlohmann::json& dump) {
  WinCelebration* win = WinCelebration::Instance;
  if (BaseCardAnimation* animation = win ? win->PlayingAnimation() : nullptr) {
    dump["winAnimation"] = {{"number", animation->Number()},
                            {"name", CardAnimations::Name(animation->Number())},
                            {"elapsed", animation->Elapsed()}};
  }
  if (WinPanel* panel = WinPanel::Instance; panel && panel->GetNode().ActiveInHierarchy()) {
    dump["winPanel"] = panel->Dump();
  }
}

// Returns nullopt on success and otherwise the text to report. For example "win 3" makes animation
// 3 the next one, while any first word other than "win" gets the usage line.
std::optional<std::string> GameCelebration::Style(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "win") return "usage: style face|back|background|win N";
  const auto number = ScriptDriver::ParseInt(args[1]);
  // The limit follows CardAnimations::Count, but the message below spells out its range, so the
  // two have to change together.
  if (!number || *number < 0 || *number >= CardAnimations::Count)
    return "the win animation is a number from 0 to 5, not " + args[1];
  if (!WinCelebration::Instance) return "no win celebration on the table";
  WinCelebration::Instance->ForceNextAnimation(*number);
  return std::nullopt;
}

}  // namespace tessaly
