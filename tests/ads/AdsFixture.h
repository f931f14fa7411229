#pragma once
// Fresh records and a controller over the test networks for each test.

#include <memory>

#include "TestAdNetwork.h"
#include "ads/ADController.h"
#include "records/RecordsTestSupport.h"

namespace tessaly::test {

class AdsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    AdManager::Release();
    ids.provider.BannerUnitId = "banner-unit";
    ids.provider.FullScreenUnitId = "full-unit";
    ids.video = {"video-app", "load-placement", "play-placement"};
  }
  void TearDown() override {
    controller.reset();
    AdManager::Release();
    RecordsTest::TearDown();
  }
  ADController& Start(std::uint32_t seed = 7) {
    controller = std::make_unique<ADController>(network, video, ids, seed);
    return *controller;
  }
  // Games counted as played so far, all in one-suit mode.
  static void PlayedGames(int count, int newPlayerNoAd = 5) {
    APPGlobalSetting::Instance().NewPlayerNoAd = newPlayerNoAd;
    for (int i = 0; i < count; ++i) AppStatisticsData::Instance().RecordPlayCount(1);
  }
  // A full-screen advertisement loaded and waiting.
  void LoadFull() { network.FinishFullScreen(); }

  TestAdNetwork network;
  TestVideoNetwork video;
  AdIds ids;
  std::unique_ptr<ADController> controller;
};

}  // namespace tessaly::test
