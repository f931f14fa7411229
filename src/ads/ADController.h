#pragma once
// The game's advertising policy: when a full-screen advertisement may show (never in a new
// player's first games, four new games in five after that, on the win panel after the video),
// which panels carry the banner, and what the back key does while an advertisement covers the
// screen. It asks the networks behind AdManager and VideoAdHelper; with the networks the game
// ships with, nothing is ever ready and nothing shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "ads/AdManager.h"
#include "ads/VideoAdHelper.h"

namespace tessaly {

struct AdIds {
  AdProvider provider;
  VideoAdIds video;
};

class ADController {
 public:
  static ADController* Init;

  // Real seconds a full-screen advertisement may stay on screen without its close event.
  static constexpr float FullScreenCloseTimeout = 90;
  // Videos the win panel plays in one day.
  static constexpr int VideosPerDay = 3;
  static constexpr double NewGameChance = 0.8;

  // Sets up the manager and the video helper over the two networks (which outlive this) and
  // asks for the first banner and full-screen advertisement. seed drives the new-game chance.
  ADController(AdNetwork& network, VideoNetwork& video, const AdIds& ids, std::uint32_t seed);
  ~ADController();

  // Runs before the win panel counts today's videos, so a day that began while the game ran
  // starts a fresh count.
  std::function<void()> newDayCheck;

  void LoadLevelCheck(bool isshow, BannerPosition position);
  bool RefreshFullAd(int id);
  bool RequestNetworkFull();
  bool IsFullVisible() const;
  bool IsBannerVisible() const;
  bool IsBannerLoaded() const;

  // A new game that is not a resumed one; showAd: the caller allows an advertisement.
  void OnNewGame(bool showAd);
  // The win panel opened: hides the banner, then the video or else the full-screen
  // advertisement. True when a video played.
  bool OnWinPanelOpened();
  // A panel showed or hid: the banner shows under the settings and daily challenge panels
  // in portrait only.
  void OnPanelChange(const std::string& panelName, bool shown, bool portrait);
  static bool PanelCarriesBanner(const std::string& panelName, bool portrait);
  // Real time passing: hands the game back from a full-screen advertisement that never closed.
  void AdvanceRealTime(float seconds);

  bool isShowBanner = false;

 private:
  bool NewPlayer() const;

  std::unique_ptr<VideoAdHelper> video_;
  std::mt19937 random_;
  float fullVisibleFor_ = 0;
  int bannerFailedConnection_ = 0;
  int fullClosedConnection_ = 0;
};

}  // namespace tessaly
