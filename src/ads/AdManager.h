#pragma once
// The thin manager over the banner-and-full-screen network: one banner at the bottom, one
// full-screen advertisement loaded ahead of the moment it is wanted, and the listeners that
// hear about both. One per process, made by the first Initialize.

#include <memory>
#include <optional>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdType.h"
#include "scene/Signal.h"

namespace tessaly {

class AdManager {
 public:
  static AdManager* Instance;

  // First call only: creates the manager over network (which must outlive it).
  static void Initialize(const AdProvider& provider, AdNetwork& network);
  // Drops the manager (the process ends, or a test starts over).
  static void Release();

  explicit AdManager(const AdProvider& provider, AdNetwork& network);
  ~AdManager();

  void RequestBanner(BannerPosition position);
  void ShowBanner();
  void HideBanner();
  void RequestFullscreen();
  // Shows the full-screen advertisement when it is loaded; true when it was.
  bool ShowFullscreen();
  bool IsReady(AdType type) const;
  // The close the network never sent: the advertisement is treated as closed.
  void CloseFullscreenWithoutNetwork();

  AdProvider BannerNetworkProvider;
  bool IsFullVisible = false;
  bool BannerVisible() const { return bannerVisible; }
  bool BannerShown() const { return bannerShown; }
  bool IsBannerLoaded() const { return bannerLoaded; }

  Signal<> BannerLoaded;
  Signal<const std::string&> BannerFailed;
  Signal<> FullScreenLoaded;
  Signal<> FullScreenClosed;
  Signal<const std::string&> FullScreenFailed;

 private:
  void OnBannerLoaded();
  void OnFullScreenLoaded();
  void OnFullScreenClosed();

  AdNetwork& network_;
  bool currentBanner = false;
  std::optional<BannerPosition> lastAdPosition;
  bool bannerVisible = false;
  bool bannerShown = false;
  bool bannerLoaded = false;
  bool currentFullscreen = false;
  bool fullScreenLoaded = false;
};

}  // namespace tessaly
