/*
 * Runs a download and a watchdog as two routines that race to start one game. startWinDeal_ is the
 * shared decision: StartWinDealGame clears it, and the routine that finds it still false sets it,
 * stops the other and calls PlayWinDeal. PlayWinDeal then works down from the server text to a
 * built-in deal to a random shuffle.
 */
#include "online/WinnableDealStart.h"

#include "online/DealAnswer.h"
#include "online/WebWait.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"

namespace tessaly {
namespace {

// Built-in deals per mode: "CardData/Card{mode}/0" up to this count less one.
int BuiltInDealCount(int mode) { return mode == 2 ? 10 : mode == 4 ? 1 : 6; }

}  // namespace

void WinnableDealStart::StartWinDealGame(bool showAd) {
  if (services_.clearTable) services_.clearTable();
  // Routines of an earlier start are stopped before the flag is cleared; otherwise an old answer
  // or time-out could decide the new race.
  download_.Stop();
  watchdog_.Stop();
  startWinDeal_ = false;
  download_ = GetNode().StartRoutine(LoadRandomWinningDeal(showAd));
  watchdog_ = GetNode().StartRoutine(StopLoadRandomWinningDeal());
}

Routine WinnableDealStart::LoadRandomWinningDeal(bool showAd) {
  lastPath_ =
      DealAnswer::RandomServerPath(services_.playMode(), services_.serverCounts, services_.random);
  if (services_.showLoading) services_.showLoading(true);
  auto request = services_.server.web->Get(services_.server.Url(lastPath_));
  co_await WaitForRequest(request);
  if (startWinDeal_) co_return;  // the watchdog decided already
  startWinDeal_ = true;
  watchdog_.Stop();
  if (!request->Error().empty()) {
    Log("winnable deal download failed: " + request->Error());
    PlayWinDeal("", showAd);
  } else {
    PlayWinDeal(request->Text(), showAd);
  }
}

Routine WinnableDealStart::StopLoadRandomWinningDeal() {
  co_await WaitSeconds(kWatchdogSeconds);
  if (startWinDeal_) co_return;
  // Set before the game starts, so a download that resumes anyway sees the decision and ends.
  startWinDeal_ = true;
  Log("winnable deal took longer than " + std::to_string(kWatchdogSeconds) +
      " s; playing a built-in deal");
  download_.Stop();
  PlayWinDeal("", true);
}

void WinnableDealStart::PlayWinDeal(const std::string& resetList, bool showAd) {
  (void)showAd;  // the table decides about advertisements itself
  if (services_.showLoading) services_.showLoading(false);
  const int mode = services_.playMode();
  std::string error;
  std::optional<std::vector<CardReStart>> deal;
  // Assumed at first and corrected below whenever the server text gives no deal.
  lastSource_ = "server";
  if (!resetList.empty()) {
    deal = DealAnswer::ReadDeal(resetList, mode, error);
    if (!deal)
      Log("the server's winnable deal does not read (" + error + "); playing a built-in deal");
  }
  if (!deal) {
    lastSource_ = "built-in";
    // The random number stays below the mode's count: mode 2 has ten deals, so its paths run from
    // "CardData/Card2/0" to "CardData/Card2/9".
    const std::string path = "CardData/Card" + std::to_string(mode) + "/" +
                             std::to_string(services_.random(BuiltInDealCount(mode)));
    const auto text = services_.loadTextResource ? services_.loadTextResource(path) : std::nullopt;
    if (text && !text->empty()) deal = DealAnswer::ReadDeal(*text, mode, error);
    if (!deal)
      Log("built-in deal " + path + " is missing or does not read; playing a random shuffle");
  }
  if (!deal) lastSource_ = "random";
  // With no deal read, the empty list asks playDeal for a random shuffle, so a game starts in
  // every case.
  services_.playDeal(deal.value_or(std::vector<CardReStart>{}), mode);
}

}  // namespace tessaly
