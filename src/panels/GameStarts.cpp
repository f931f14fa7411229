/*
 * Starts games on the table page for the panels. Winnable and guided games read a prepared deal
 * from the resources and fall back to a random one when it does not hold a full deal; a starter
 * set from outside takes the place of the built-in winnable deals. GameWinDeal in the page's
 * progress record is set before the prepared deal is started.
 */
#include "panels/GameStarts.h"

#include <fstream>
#include <random>
#include <utility>

#include "game/engine/DealText.h"
#include "game/table/NewGamePage.h"
#include "panels/PanelPopupHelper.h"
#include "platform/Log.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourcesHelper.h"

namespace tessaly {

namespace {

// Empty until SetWinDealStarter fills it, and as long as it is empty the built-in deals are used.
std::function<void(NewGamePage&, bool)>& WinDealStarter() {
  static std::function<void(NewGamePage&, bool)> starter;
  return starter;
}

// How many built-in winnable deals each mode has ("CardData/Card<mode>/0" and on).
int BuiltInDealCount(int mode) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!loader) return 0;
  int count = 0;
  // Counts up from 0 to the first gap: with files 0, 1 and 3 the count is 2, and file 3 is never
  // drawn.
  while (auto path = loader->Resolve("CardData/Card" + std::to_string(mode) + "/" + std::to_string(count), "")) {
    if (!std::ifstream(*path)) break;
    ++count;
  }
  return count;
}

// Gives an empty list when the file cannot be found, so callers need only compare the size with a
// full deal.
std::vector<CardReStart> ReadBuiltInDeal(int mode, int number) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  auto path = loader ? loader->Resolve("CardData/Card" + std::to_string(mode) + "/" + std::to_string(number), "")
                     : std::nullopt;
  if (!path) return {};
  return DealText::ReadFile(*path, mode).entries;
}

void StartBuiltInWinDeal(NewGamePage& page) {
  const int mode = page.PlayMode();
  const int count = BuiltInDealCount(mode);
  std::vector<CardReStart> deal;
  if (count > 0) {
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are included, so 5 deals draw 0 to 4; the count test above rules out an empty
    // range.
    deal = ReadBuiltInDeal(mode, std::uniform_int_distribution<int>(0, count - 1)(random));
  }
  if (deal.size() != DealText::FullDeal) {
    Log("no winnable deal for " + std::to_string(mode) + " suits; dealing a random one");
    GameStarts::NewGame(page);
    return;
  }
  page.Progress().GameWinDeal = true;
  page.StartPreparedGame(deal, mode);
}

}  // namespace

void GameStarts::NewGame(NewGamePage& page) { page.StartNewRandomGame(page.PlayMode()); }

void GameStarts::StartWinDealGame(NewGamePage& page, bool showAd) {
  if (WinDealStarter()) {
    WinDealStarter()(page, showAd);
    return;
  }
  StartBuiltInWinDeal(page);
}

void GameStarts::StartGuidedGame(NewGamePage& page) {
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  statistics.OlderPlayer = true;
  std::vector<CardReStart> deal = ReadBuiltInDeal(1, 4);
  const int mode = page.PlayMode();
  if (deal.size() != DealText::FullDeal) {
    Log("the first game's deal CardData/Card1/4 cannot be read; dealing a random game");
    // The guide fits only the prepared deal, so it is off for a random one.
    statistics.ShowGuide = false;
    NewGame(page);
    return;
  }
  page.Progress().GameWinDeal = true;
  statistics.ShowGuide = true;
  statistics.GuideIndex = 0;
  page.StartPreparedGame(deal, mode);
  // Set after the start, so this status stands whatever the start itself wrote.
  page.Progress().Status = GameStatus::Start;
  if (statistics.NeedGuide && PanelPopupHelper::Instance) {
    PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RulePanel);
  }
}

void GameStarts::RestartDeal(NewGamePage& page) {
  AppGameData& progress = page.Progress();
  // Saved across Initialize, which resets the record, so a winnable deal still counts as one when
  // dealt again.
  const bool winDeal = progress.GameWinDeal;
  progress.Initialize();
  progress.GameReStart = true;
  progress.GameWinDeal = winDeal;
  page.StartGame(true);
}

void GameStarts::SetWinDealStarter(std::function<void(NewGamePage&, bool)> starter) {
  WinDealStarter() = std::move(starter);
}

}  // namespace tessaly
