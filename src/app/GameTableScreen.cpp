#include "app/GameTableScreen.h"

#include "app/AppGameRoot.h"
#include "app/GameSession.h"
#include "app/NewGamePageLink.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableDriverCommands.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

bool IsPlayMode(int mode) { return mode == 1 || mode == 2 || mode == 4; }

void ApplySettings(NewGamePage& page) {
  const APPGlobalSetting& settings = APPGlobalSetting::Instance();
  page.Settings().PlayCardMode = IsPlayMode(settings.PlayCardMode) ? settings.PlayCardMode : 1;
  page.Settings().UnlimitedDealCard = settings.UnlimitedDealCard;
  page.Settings().ShowWinAnimation = settings.ShowWinAnimation;
}

}  // namespace

GameTableLink* ShowGameTable(GameSession& session) {
  NewGamePage::Services services;
  services.renderer = &session.GetPlatform().GetRenderer();
  services.PlayOneShot = [](const std::string& name) {
    if (AppGameRoot::Instance) AppGameRoot::Instance->PlayOneShot(name);
  };
  NewGamePage* page = NewGamePage::Create(session.GetScene(), std::move(services));
  RegisterTableDriverCommands(session.Driver(), *page);
  ApplySettings(*page);
  const AppGameData& record = AppGameData::Instance();
  page->LoadProgress(record);
  auto* link = page->GetNode().AddComponent<NewGamePageLink>(*page);

  const auto& options = session.Options().gameOptions;
  if (options.contains("deal") || options.contains("mode")) {
    if (auto error = TableDriverCommands::StartFromOptions(*page, options)) Log(*error);
  } else if (record.GameContinue) {
    page->StartGame(true);
  } else {
    page->StartNewRandomGame(page->Settings().PlayCardMode);
  }
  return link;
}

}  // namespace tessaly
