/*
 * Wires the game table to the rest of the application and chooses its opening game. Callbacks are
 * gathered in a services struct, the page is created from it, and the panels, keyboard and online
 * side are then attached to the page. Whatever adds to the services must run before the page takes
 * them, and whatever needs the page must come after. The panel callbacks look up their target when
 * called and do nothing if it is absent.
 */
#include "app/GameTableScreen.h"

#include "app/AppGameRoot.h"
#include "app/GameCelebration.h"
#include "app/GameKeyboard.h"
#include "app/GamePanels.h"
#include "app/GameSession.h"
#include "app/NewGamePageLink.h"
#include "app/OnlineContent.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableDriverCommands.h"
#include "panels/AlertPopupPanel.h"
#include "panels/BackKeyHelper.h"
#include "panels/HomePagePanel.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "platform/Log.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

GameTableLink* ShowGameTable(GameSession& session) {
  NewGamePage::Services services;
  services.renderer = &session.GetPlatform().GetRenderer();
  services.PlayOneShot = [](const std::string& name) {
    if (AppGameRoot::Instance) AppGameRoot::Instance->PlayOneShot(name);
  };
  services.OpenNewGameSheet = [] {
    if (NewGamePanel* sheet = NewGamePanel::Instance()) {
      sheet->ShowPanel();
      sheet->FromSource = PanelFromSource::NewGamePage;
    }
  };
  services.OpenHomePanel = [] { HomePagePanel::Open(PanelFromSource::NewGamePage); };
  // The same openers as the home panel's buttons.
  services.OpenSettingPanel = [] {
    if (PanelLayer::Instance) PanelLayer::Instance->Open("SettingPanel", PanelFromSource::NewGamePage);
  };
  services.OpenStylePanel = [] {
    if (PanelLayer::Instance) PanelLayer::Instance->Open("StylePanel", PanelFromSource::NewGamePage);
  };
  services.RegisterBackKey = [](const std::string& name, std::function<void()> onBack) {
    // A name that is already registered keeps its first handler; the new callback is dropped until
    // the name is unregistered.
    if (!BackKeyHelper::Init || BackKeyHelper::Init->IsRegistered(name)) return;
    BackKeyHelper::Init->Register(name, [onBack](const std::string&) {
      onBack();
      return false;
    });
  };
  services.UnRegisterBackKey = [](const std::string& name) {
    if (BackKeyHelper::Init) BackKeyHelper::Init->UnRegister(name);
  };
  services.ShowAlert = [](const std::string& key) {
    if (AlertPopupPanel* alert = AlertPopupPanel::Instance()) alert->ShowKey(key);
  };
  // Set only without a window, where time is simulated; otherwise the service stays empty.
  if (session.Headless()) {
    Platform& platform = session.GetPlatform();
    services.SimulatedClock = [&platform] { return platform.RealTimeSinceStart(); };
  }
  GameCelebration::PrepareTable(services);
  GamePanels::CreateLayer(session);
  OnlineContent::FillTableServices(session, services);
  // The services are moved into the page here, so nothing may be added to the local struct from
  // this point on.
  NewGamePage* page = NewGamePage::Create(session.GetScene(), std::move(services));
  GamePanels::AttachTable(session, *page);
  GameKeyboard::AttachTable(session, *page);
  OnlineContent::Attach(session, *page);
  AppGameData& record = AppGameData::Instance();
  // Comes before GameContinue is read below, so whatever the check changes in the record counts
  // when the opening game is chosen.
  NewGamePage::CheckStoredProgress(record);
  auto* link = page->GetNode().AddComponent<NewGamePageLink>(*page);

  const auto& options = session.Options().gameOptions;
  // Any one of these options outranks a saved game, even when GameContinue is set. The win held in
  // the record is settled before the new deal replaces it, and a start that fails is logged.
  if (options.contains("deal") || options.contains("deal-code") || options.contains("mode")) {
    GameCelebration::SettleReplacedWin(record, AppStatisticsData::Instance());
    if (auto error = TableDriverCommands::StartFromOptions(*page, options)) Log(*error);
  } else if (record.GameContinue) {
    page->StartGame(true);
  } else {
    HomePagePanel::Open(PanelFromSource::NewGamePage);
  }
  // Asks for the server configuration only after the opening game or home panel has been chosen.
  OnlineContent::AfterTableShown();
  return link;
}

}  // namespace tessaly
