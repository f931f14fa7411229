/*
 * Keeps one banner and one full-screen advertisement on top of an ad network, and passes the
 * network's events on as signals. Requests create and load an advertisement; the network's
 * callbacks then update the flags that IsReady and the show calls read. Initialize must run before
 * Instance is used, and the network must outlive the manager, whose destructor still calls it.
 */
#include "ads/AdManager.h"

#include "platform/Log.h"

namespace tessaly {
namespace {
std::unique_ptr<AdManager>& Owned() {
  static std::unique_ptr<AdManager> manager;
  return manager;
}
}  // namespace

AdManager* AdManager::Instance = nullptr;

// A repeated call changes nothing: the first provider and network stay in use until Release.
void AdManager::Initialize(const AdProvider& provider, AdNetwork& network) {
  if (Instance) return;
  Owned() = std::make_unique<AdManager>(provider, network);
  Instance = Owned().get();
}

void AdManager::Release() {
  // Cleared first, so code that runs during the destruction finds no manager instead of a
  // half-destroyed one.
  Instance = nullptr;
  Owned().reset();
}

AdManager::AdManager(const AdProvider& provider, AdNetwork& network)
    : BannerNetworkProvider(provider), network_(network) {
  AdNetworkEvents events;
  events.bannerLoaded = [this] { OnBannerLoaded(); };
  events.bannerFailed = [this](const std::string& message) {
    Log("banner advertisement failed to load: " + message);
    BannerFailed.Emit(message);
  };
  events.fullScreenLoaded = [this] { OnFullScreenLoaded(); };
  events.fullScreenOpening = [this] { IsFullVisible = true; };
  // A close after the time-out already handed the game back would drop the next one.
  events.fullScreenClosed = [this] {
    if (IsFullVisible) OnFullScreenClosed();
  };
  events.fullScreenFailed = [this](const std::string& message) {
    Log("full-screen advertisement failed to load: " + message);
    FullScreenFailed.Emit(message);
  };
  network_.SetEvents(std::move(events));
}

AdManager::~AdManager() {
  // The handlers capture this, so they are removed before the destroy calls could set one off.
  network_.SetEvents({});
  if (currentBanner) network_.DestroyBanner();
  if (currentFullscreen) network_.DestroyFullScreen();
}

// The position is fixed when a banner is created, so a new position means destroying the old
// banner and loading another. The visibility wish survives the swap. The same position only shows
// the existing banner, without a new load.
void AdManager::RequestBanner(BannerPosition position) {
  if (currentBanner && lastAdPosition == position) {
    ShowBanner();
    return;
  }
  if (currentBanner) {
    network_.SetBannerShown(false);
    network_.DestroyBanner();
    currentBanner = false;
    bannerShown = false;
    bannerLoaded = false;
  }
  lastAdPosition = position;
  network_.CreateBanner(BannerNetworkProvider.BannerUnitId, position);
  currentBanner = true;
  network_.LoadBanner();
}

void AdManager::ShowBanner() {
  bannerVisible = true;
  if (!currentBanner) return;
  bannerShown = true;
  network_.SetBannerShown(true);
}

void AdManager::HideBanner() {
  // Recorded even when there is nothing to hide, so a banner still loading stays hidden when it
  // arrives.
  bannerVisible = false;
  if (!currentBanner || !bannerShown) return;
  bannerShown = false;
  network_.SetBannerShown(false);
}

void AdManager::RequestFullscreen() {
  // Not ready again until the new load reports back, even when the existing advertisement object
  // is reused.
  fullScreenLoaded = false;
  if (!currentFullscreen) {
    network_.CreateFullScreen(BannerNetworkProvider.FullScreenUnitId);
    currentFullscreen = true;
  }
  network_.LoadFullScreen();
}

bool AdManager::ShowFullscreen() {
  if (!fullScreenLoaded) return false;
  network_.ShowFullScreen();
  // True means the network was asked to show it; IsFullVisible changes only with the opening
  // event.
  return true;
}

bool AdManager::IsReady(AdType type) const {
  return type == AdType::FullScreen ? fullScreenLoaded : bannerLoaded;
}

void AdManager::CloseFullscreenWithoutNetwork() {
  if (!IsFullVisible) return;
  Log("full-screen advertisement sent no close; handing the game back");
  OnFullScreenClosed();
}

void AdManager::OnBannerLoaded() {
  bannerLoaded = true;
  // Applies the latest show or hide call, which may have come while the banner was loading.
  network_.SetBannerShown(bannerVisible);
  bannerShown = bannerVisible;
  BannerLoaded.Emit();
}

void AdManager::OnFullScreenLoaded() {
  fullScreenLoaded = true;
  FullScreenLoaded.Emit();
}

// The flags and the old object are cleared before the signal, so a listener that asks for the next
// advertisement gets a newly created one.
void AdManager::OnFullScreenClosed() {
  IsFullVisible = false;
  fullScreenLoaded = false;
  if (currentFullscreen) network_.DestroyFullScreen();
  currentFullscreen = false;
  FullScreenClosed.Emit();
}

}  // namespace tessaly
