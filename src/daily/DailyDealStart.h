#pragma once
// Starts the daily challenge of a date. The first start of a day in a mode downloads one of
// the server's winnable deals at random and keeps it under "SpiderDaily/{yyyyMMdd}{mode}";
// every later start of that day and mode replays the kept deal. Only an answer that reads as
// a whole deal of the mode is played and kept; anything else (no network, an error, a broken
// answer) brings back the home panel with the daily-data alert and keeps nothing.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/OnlineServices.h"
#include "records/CardReStart.h"
#include "records/DateTime.h"
#include "scene/Component.h"

namespace tessaly {

class AppGameData;
class AppStatisticsData;
class PreferenceStore;

class DailyDealStart : public Component {
 public:
  static constexpr double kDownloadTimeoutSeconds = 20.0;

  struct Services {
    ContentServerLink server;
    std::array<int, 3> serverCounts{13754, 6858, 404};
    std::function<int()> playMode;
    std::function<int(int upper)> random;
    std::function<PreferenceStore&()> store;
    std::function<AppGameData&()> progress;
    std::function<AppStatisticsData&()> statistics;
    // Hides the guide pointer and the home panel, empties the undo history, clears the table.
    std::function<void()> clearTable;
    std::function<void(bool)> showLoading;
    // Plays a deal as the daily game of the mode.
    std::function<void(const std::vector<CardReStart>& deal, int mode)> playDeal;
    // The failure path: the new-game button back on and the home panel shown.
    std::function<void()> showHome;
    std::function<void(const std::string& alertName)> showAlert;
  };

  explicit DailyDealStart(Services services) : services_(std::move(services)) {}

  // The calendar's play button for a chosen date.
  void StartNewGame(const DateTime& chooseDate);
  // Starts the daily game of a date text (yyyyMMdd).
  void StartNewDailyGame(const std::string& date);
  // Starts the game from a deal text; the empty text is the failure path.
  void PlayToStartDaily(const std::string& data);

  // "yyyyMMdd" of a date.
  static std::string DateText(const DateTime& date);
  // "SpiderDaily/" + date text + mode digit.
  static std::string StoreKey(const std::string& date, int mode);

  bool Loading() const { return loading_; }
  // Deal downloads sent since creation.
  int RequestsSent() const { return requestsSent_; }

 private:
  void LoadDailyChallenge(const std::string& date);

  Services services_;
  bool loading_ = false;
  int requestsSent_ = 0;
};

}  // namespace tessaly
