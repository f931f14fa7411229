#pragma once
// What an advertising network offers the game: a bottom banner, a loadable full-screen
// advertisement with opening and closed events, and a video advertisement with availability
// and play. The networks post their events on the main thread.

#include <functional>
#include <string>

#include "ads/AdType.h"

namespace tessaly {

struct AdNetworkEvents {
  std::function<void()> bannerLoaded;
  std::function<void(const std::string& message)> bannerFailed;
  std::function<void()> fullScreenLoaded;
  std::function<void()> fullScreenOpening;
  std::function<void()> fullScreenClosed;
  std::function<void(const std::string& message)> fullScreenFailed;
};

// The banner-and-full-screen network. It holds at most one banner and one full-screen object.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void SetEvents(AdNetworkEvents events) = 0;
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  // Loads the banner with a fresh, empty request.
  virtual void LoadBanner() = 0;
  virtual void SetBannerShown(bool shown) = 0;
  virtual void DestroyBanner() = 0;
  virtual void CreateFullScreen(const std::string& unitId) = 0;
  virtual void LoadFullScreen() = 0;
  virtual void ShowFullScreen() = 0;
  virtual void DestroyFullScreen() = 0;
};

struct VideoPlayOptions {
  int orientation = 6;
  std::string alertText = "Are you sure you want to skip this ad?";
  bool soundOn = true;
};

// The video network, used first on the win panel.
class VideoNetwork {
 public:
  using Playable = std::function<void(const std::string& placement, bool playable)>;
  virtual ~VideoNetwork() = default;
  virtual void Initialize(const std::string& applicationId, Playable onPlayable) = 0;
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsAdvertAvailable(const std::string& placement) const = 0;
  virtual void Play(const std::string& placement, const VideoPlayOptions& options) = 0;
};

// The networks the game ships with: there is none. No advertisement is ever ready and nothing
// is asked of anyone outside the game.
class NoAdNetwork : public AdNetwork {
 public:
  void SetEvents(AdNetworkEvents) override {}
  void CreateBanner(const std::string&, BannerPosition) override {}
  void LoadBanner() override {}
  void SetBannerShown(bool) override {}
  void DestroyBanner() override {}
  void CreateFullScreen(const std::string&) override {}
  void LoadFullScreen() override {}
  void ShowFullScreen() override {}
  void DestroyFullScreen() override {}
};

class NoVideoNetwork : public VideoNetwork {
 public:
  void Initialize(const std::string&, Playable) override {}
  void Load(const std::string&) override {}
  bool IsAdvertAvailable(const std::string&) const override { return false; }
  void Play(const std::string&, const VideoPlayOptions&) override {}
};

}  // namespace tessaly
