/*
 * Turns game events such as a new game, a win or a panel change into requests to the shared
 * AdManager or the video helper. Full-screen requests end in one show-or-load step: a loaded
 * advertisement is shown, otherwise a load starts that a later call can use. The close event runs
 * the same step to fetch the next one. AdvanceRealTime has to be called as time passes, since it
 * is what ends an advertisement whose close never arrives.
 */
#include "ads/ADController.h"

#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {

ADController* ADController::Init = nullptr;

ADController::ADController(AdNetwork& network, VideoNetwork& video, const AdIds& ids,
                           std::uint32_t seed)
    : video_(std::make_unique<VideoAdHelper>(video, ids.video)), random_(seed) {
  Init = this;
  AdManager::Initialize(ids.provider, network);
  AdManager& manager = *AdManager::Instance;
  manager.RequestBanner(BannerPosition::Bottom);
  manager.RequestFullscreen();
  bannerFailedConnection_ = manager.BannerFailed.Connect([](const std::string&) {
    if (AdManager::Instance) AdManager::Instance->HideBanner();
  });
  // The manager clears its loaded flag before it emits this signal, so the call loads the next
  // advertisement instead of showing one again.
  fullClosedConnection_ = manager.FullScreenClosed.Connect([this] { RequestNetworkFull(); });
}

// The manager can outlive this object and the close handler captures this, so both handlers are
// disconnected here unless the manager is already released.
ADController::~ADController() {
  if (AdManager::Instance) {
    AdManager::Instance->BannerFailed.Disconnect(bannerFailedConnection_);
    AdManager::Instance->FullScreenClosed.Disconnect(fullClosedConnection_);
  }
  if (Init == this) Init = nullptr;
}

void ADController::LoadLevelCheck(bool isshow, BannerPosition position) {
  isShowBanner = isshow;
  AdManager* manager = AdManager::Instance;
  if (!manager) return;
  if (isshow) {
    // Creating a banner leaves the manager's visibility wish as it was; ShowBanner sets it, so the
    // banner appears once loaded.
    manager->RequestBanner(position);
    manager->ShowBanner();
  } else {
    manager->HideBanner();
  }
}

bool ADController::NewPlayer() const {
  // The limit itself still counts as new: with a limit of 5, totals 0 to 5 are new and 6 is not.
  return APPGlobalSetting::Instance().NewPlayerNoAd >= AppStatisticsData::Instance().CalcTotalPlay();
}

bool ADController::RefreshFullAd(int id) {
  if (NewPlayer()) return false;
  return id == 1 && RequestNetworkFull();
}

bool ADController::RequestNetworkFull() {
  AdManager* manager = AdManager::Instance;
  if (!manager) return false;
  if (manager->IsReady(AdType::FullScreen)) return manager->ShowFullscreen();
  manager->RequestFullscreen();
  return false;
}

bool ADController::IsFullVisible() const {
  return AdManager::Instance && AdManager::Instance->IsFullVisible;
}
bool ADController::IsBannerVisible() const {
  return AdManager::Instance && AdManager::Instance->BannerShown();
}
bool ADController::IsBannerLoaded() const {
  return AdManager::Instance && AdManager::Instance->IsBannerLoaded();
}

void ADController::OnNewGame(bool showAd) {
  if (!showAd) return;
  // Drawn every time, so one seed gives one sequence whatever the player's count.
  const bool lucky = std::uniform_real_distribution<double>(0, 1)(random_) < NewGameChance;
  if (lucky) RefreshFullAd(1);
}

// A new player returns with the banner hidden and the day check not run. Counts 0 to 2 try a
// video; at 3 PlayAd is not called and the full-screen step runs instead.
bool ADController::OnWinPanelOpened() {
  LoadLevelCheck(false, BannerPosition::Bottom);
  if (NewPlayer()) return false;
  if (newDayCheck) newDayCheck();
  AppGameData& progress = AppGameData::Instance();
  // After the day's videos the full-screen advertisement takes over; no video is counted
  // that did not play.
  const bool played = progress.VideoAdPlay < VideosPerDay && video_->PlayAd();
  if (played) {
    progress.VideoAdPlay += 1;
  } else {
    RefreshFullAd(1);
  }
  return played;
}

bool ADController::PanelCarriesBanner(const std::string& panelName, bool portrait) {
  return portrait && (panelName == "SettingPanel" || panelName == "DailyChallengePanel");
}

// Hiding a panel, or showing one that carries no banner, hides the banner.
void ADController::OnPanelChange(const std::string& panelName, bool shown, bool portrait) {
  LoadLevelCheck(shown && PanelCarriesBanner(panelName, portrait), BannerPosition::Bottom);
}

void ADController::AdvanceRealTime(float seconds) {
  if (!IsFullVisible()) {
    fullVisibleFor_ = 0;
    return;
  }
  fullVisibleFor_ += seconds;
  if (fullVisibleFor_ < FullScreenCloseTimeout) return;
  fullVisibleFor_ = 0;
  // Instance is non-null here, because IsFullVisible returned true above.
  AdManager::Instance->CloseFullscreenWithoutNetwork();
}

}  // namespace tessaly
