/*
 * Splits each network into two halves: the overrides the game calls, which note the request, and
 * the members a test uses to answer it. Nothing finishes by itself, so a load stays pending until
 * the test calls back. Creating, loading and destroying go into one ordered list, while
 * full-screen shows are counted and the banner's visibility is a flag, so showing an ad leaves the
 * list unchanged.
 */
#pragma once
// Advertising networks that do on command what a real one does on its own: finish or fail a
// load, open and close a full-screen advertisement, make a video available. They record what
// the game asked of them.

#include <string>
#include <vector>

#include "ads/AdNetwork.h"

namespace tessaly::test {

class TestAdNetwork : public AdNetwork {
 public:
  // A fresh network put in this one's place loses these callbacks, so a new controller must be
  // started before the test reports anything.
  void SetEvents(AdNetworkEvents e) override { events = std::move(e); }
  void CreateBanner(const std::string& unitId, BannerPosition position) override {
    calls.push_back("CreateBanner " + unitId + " " + std::to_string(static_cast<int>(position)));
  }
  void LoadBanner() override { calls.push_back("LoadBanner"); }
  void SetBannerShown(bool shown) override { bannerOnScreen = shown; }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  void CreateFullScreen(const std::string& unitId) override {
    calls.push_back("CreateFullScreen " + unitId);
  }
  void LoadFullScreen() override {
    calls.push_back("LoadFullScreen");
    ++fullLoads;
  }
  // Counts the request and stops there; the test calls OpenFullScreen when the ad is meant to
  // appear.
  void ShowFullScreen() override { ++fullShows; }
  void DestroyFullScreen() override { calls.push_back("DestroyFullScreen"); }

  // The network's side.
  void FinishBanner() { events.bannerLoaded(); }
  void FailBanner() { events.bannerFailed("no fill"); }
  void FinishFullScreen() { events.fullScreenLoaded(); }
  void FailFullScreen() { events.fullScreenFailed("no fill"); }
  void OpenFullScreen() { events.fullScreenOpening(); }
  void CloseFullScreen() { events.fullScreenClosed(); }
  // Compares whole entries, unit id included: "CreateFullScreen full-unit" is found,
  // "CreateFullScreen" alone gives 0.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  AdNetworkEvents events;
  std::vector<std::string> calls;
  bool bannerOnScreen = false;
  int fullLoads = 0;
  int fullShows = 0;
};

class TestVideoNetwork : public VideoNetwork {
 public:
  void Initialize(const std::string& appId, Playable playable) override {
    applicationId = appId;
    onPlayable = std::move(playable);
  }
  void Load(const std::string& placement) override { loaded.push_back(placement); }
  bool IsAdvertAvailable(const std::string& placement) const override {
    // Both must hold, so asking for the play placement gives false even while a video is
    // available.
    return available && placement == availablePlacement;
  }
  void Play(const std::string& placement, const VideoPlayOptions& options) override {
    played.push_back(placement);
    lastOptions = options;
  }

  std::string applicationId;
  Playable onPlayable;
  std::vector<std::string> loaded;
  std::vector<std::string> played;
  VideoPlayOptions lastOptions;
  bool available = false;
  std::string availablePlacement = "load-placement";
};

}  // namespace tessaly::test
