#pragma once
// Starts a game with a winnable deal: one of the content server's deals for the mode, chosen
// at random. When the server has not answered within 3 s, answers with an error or with
// something that is not a whole deal of the mode, a deal built into the game is played
// instead; whichever comes first decides, and a late answer is dropped.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/OnlineServices.h"
#include "records/CardReStart.h"
#include "scene/Component.h"
#include "scene/Routine.h"
#include "scene/RoutineHandle.h"

namespace tessaly {

class WinnableDealStart : public Component {
 public:
  static constexpr double kWatchdogSeconds = 3.0;

  struct Services {
    ContentServerLink server;
    // Deals the server holds for 1, 2 and 4 suits.
    std::array<int, 3> serverCounts{13754, 6858, 404};
    // The player's mode (1, 2 or 4).
    std::function<int()> playMode;
    // A uniform integer in [0, upper).
    std::function<int(int upper)> random;
    // A text resource of the game ("CardData/Card1/3"); nothing when missing.
    std::function<std::optional<std::string>(const std::string&)> loadTextResource;
    // Clears the table for the deal to come (guide pointer, undo history, cards).
    std::function<void()> clearTable;
    // Plays a deal as a winnable game; an empty list is a random shuffle of the mode.
    std::function<void(const std::vector<CardReStart>& deal, int mode)> playDeal;
    // The busy indicator on (true) or off.
    std::function<void(bool)> showLoading;
  };

  explicit WinnableDealStart(Services services) : services_(std::move(services)) {}

  void StartWinDealGame(bool showAd);
  // Plays resetList, or a built-in deal when it is empty.
  void PlayWinDeal(const std::string& resetList, bool showAd);
  // A download is waiting for its answer or the watchdog.
  bool Waiting() const { return !startWinDeal_; }
  // The server path the last download asked for ("WinData2/data3/17").
  const std::string& LastPath() const { return lastPath_; }
  // Where the deal of the last start came from: "server", "built-in" or "random".
  const std::string& LastSource() const { return lastSource_; }

 private:
  Routine LoadRandomWinningDeal(bool showAd);
  Routine StopLoadRandomWinningDeal();

  Services services_;
  bool startWinDeal_ = true;
  RoutineHandle download_;
  RoutineHandle watchdog_;
  std::string lastPath_;
  std::string lastSource_;
};

}  // namespace tessaly
