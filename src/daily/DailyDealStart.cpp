/*
 * Gets the deal of a date and mode and starts the daily game with it. A readable deal in the
 * preference store is played at once; otherwise a routine on the component's node downloads one,
 * so StartNewDailyGame returns while loading_ is still set. Both ways end in PlayToStartDaily,
 * which takes the empty text as failure.
 */
#include "daily/DailyDealStart.h"

#include <cstdio>

#include "online/DealAnswer.h"
#include "online/WebWait.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/WebClient.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

// Zero padding keeps the text at eight characters for a four-digit year: month 3 and day 5 become
// "0305".
std::string DailyDealStart::DateText(const DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year(), date.Month(), date.Day());
  return text;
}

// No separator is needed before the mode, since the date text has a fixed width.
std::string DailyDealStart::StoreKey(const std::string& date, int mode) {
  return "SpiderDaily/" + date + std::to_string(mode);
}

// The day and the daily flag are set here because StartNewDailyGame receives only the date's text.
void DailyDealStart::StartNewGame(const DateTime& chooseDate) {
  AppGameData& progress = services_.progress();
  progress.DailyDay = chooseDate.Date();
  progress.IsDailyGame = true;
  services_.statistics().ShowGuide = false;
  StartNewDailyGame(DateText(chooseDate));
}

void DailyDealStart::StartNewDailyGame(const std::string& date) {
  if (services_.clearTable) services_.clearTable();
  services_.progress().Status = GameStatus::LevelClear;
  const int mode = services_.playMode();
  const std::string key = StoreKey(date, mode);
  PreferenceStore& store = services_.store();
  if (auto stored = store.GetString(key); stored && !stored->empty()) {
    std::string error;
    // Checked before playing: PlayToStartDaily would hand an unreadable text on as an empty deal
    // instead of taking the failure path.
    if (DealAnswer::ReadDeal(*stored, mode, error)) {
      PlayToStartDaily(*stored);
      return;
    }
    // Kept by an older version that stored whatever came; this day gets a real deal now.
    Log("stored daily deal " + key + " does not read (" + error + "); fetching a new one");
    // With the key gone, control falls through to the download below.
    store.DeleteKey(key);
  }
  LoadDailyChallenge(date);
  if (services_.showLoading) services_.showLoading(true);
}

void DailyDealStart::LoadDailyChallenge(const std::string& date) {
  const int mode = services_.playMode();
  const std::string path =
      DealAnswer::RandomServerPath(mode, services_.serverCounts, services_.random);
  WebRequestOptions options;
  options.timeoutSeconds = kDownloadTimeoutSeconds;
  auto request = services_.server.web->Get(services_.server.Url(path), options);
  ++requestsSent_;
  loading_ = true;
  GetNode().StartRoutine([this, request, date, mode]() -> Routine {
    co_await WaitForRequest(request);
    loading_ = false;
    if (services_.showLoading) services_.showLoading(false);
    std::string error = request->Error();
    // The answer is read only if the request itself succeeded, so a network error keeps its own
    // message in the log.
    if (error.empty() && !DealAnswer::ReadDeal(request->Text(), mode, error)) {
      error = "not a deal: " + error;
    }
    if (!error.empty()) {
      Log("daily deal download failed: " + error);
      PlayToStartDaily("");
      co_return;
    }
    PlayToStartDaily(request->Text());
    PreferenceStore& store = services_.store();
    // Stored under the date and mode the request was made for, not the mode selected by now.
    store.SetString(StoreKey(date, mode), request->Text());
    store.Flush();
  });
}

void DailyDealStart::PlayToStartDaily(const std::string& data) {
  if (data.empty()) {
    if (services_.showHome) services_.showHome();
    if (services_.showAlert) services_.showAlert("DailyDataErrorAlert");
    return;
  }
  const int mode = services_.playMode();
  std::string error;
  auto deal = DealAnswer::ReadDeal(data, mode, error);
  services_.playDeal(deal.value_or(std::vector<CardReStart>{}), mode);
}

}  // namespace tessaly
