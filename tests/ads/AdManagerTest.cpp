/*
 * Checks how ads are requested, reused, shown, hidden and replaced, seen from the manager and from
 * the calls that reach the network. Each test first calls Start, after which the manager is
 * reached through its shared instance. Loads stay pending until the test finishes or fails them,
 * so the states in between can be checked too.
 */
#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace tessaly::test {
namespace {

using AdManagerTest = AdsTest;

TEST_F(AdManagerTest, StartAsksForABottomBannerAndAFullScreenAdWithTheDeploymentUnits) {
  Start();
  // The whole list is compared, so an extra call or another order fails as well. The 1 is the
  // bottom position written as a number.
  EXPECT_EQ(network.calls, (std::vector<std::string>{"CreateBanner banner-unit 1", "LoadBanner",
                                                     "CreateFullScreen full-unit",
                                                     "LoadFullScreen"}));
  EXPECT_EQ(video.applicationId, "video-app");
  EXPECT_EQ(video.loaded, std::vector<std::string>{"load-placement"});
  EXPECT_FALSE(controller->IsBannerLoaded());
}

TEST_F(AdManagerTest, ABannerAtThePositionInUseIsShownWithoutReloading) {
  Start();
  AdManager& manager = *AdManager::Instance;
  manager.RequestBanner(BannerPosition::Bottom);
  EXPECT_EQ(network.Count("LoadBanner"), 1);
  EXPECT_TRUE(manager.BannerShown());

  // Another position cannot reuse the banner: the old one is destroyed and a second load follows.
  manager.RequestBanner(BannerPosition::Top);
  EXPECT_EQ(network.Count("DestroyBanner"), 1);
  EXPECT_EQ(network.Count("LoadBanner"), 2);
}

TEST_F(AdManagerTest, ALoadedBannerShowsOnlyWhenWantedAndAFailedOneIsHidden) {
  Start();
  AdManager& manager = *AdManager::Instance;
  int loaded = 0;
  manager.BannerLoaded.Connect([&loaded] { ++loaded; });
  network.FinishBanner();
  // The signal reports the load even though the banner stays off screen.
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(network.bannerOnScreen);  // nobody asked for it yet

  controller->LoadLevelCheck(true, BannerPosition::Bottom);
  EXPECT_TRUE(network.bannerOnScreen);
  EXPECT_TRUE(controller->IsBannerVisible());
  // A failure takes down a banner that is already showing, not just one still waiting.
  network.FailBanner();
  EXPECT_FALSE(network.bannerOnScreen);
  EXPECT_FALSE(controller->IsBannerVisible());
  EXPECT_TRUE(log.Contains("banner advertisement failed to load: no fill"));
}

TEST_F(AdManagerTest, AClosedFullScreenAdIsReplacedAtOnceAndShownOnlyAtTheNextChance) {
  PlayedGames(6);
  Start();
  LoadFull();
  EXPECT_TRUE(controller->RefreshFullAd(1));
  network.OpenFullScreen();
  EXPECT_TRUE(controller->IsFullVisible());
  network.CloseFullScreen();
  EXPECT_FALSE(controller->IsFullVisible());
  EXPECT_EQ(network.Count("DestroyFullScreen"), 1);
  EXPECT_EQ(network.Count("CreateFullScreen full-unit"), 2);  // the replacement, requested at once
  EXPECT_EQ(network.fullShows, 1);

  EXPECT_FALSE(controller->RefreshFullAd(1));  // still loading: nothing shows, asked again
  EXPECT_EQ(network.fullShows, 1);
  LoadFull();
  EXPECT_TRUE(controller->RefreshFullAd(1));
  EXPECT_EQ(network.fullShows, 2);
}

TEST_F(AdManagerTest, AFailedFullScreenLoadIsLoggedAndNothingShows) {
  PlayedGames(6);
  Start();
  std::string heard;
  // Listeners get the network's message as it came; the log puts its own words in front.
  AdManager::Instance->FullScreenFailed.Connect([&heard](const std::string& m) { heard = m; });
  network.FailFullScreen();
  EXPECT_EQ(heard, "no fill");
  EXPECT_TRUE(log.Contains("full-screen advertisement failed to load: no fill"));
  EXPECT_FALSE(controller->RefreshFullAd(1));
  EXPECT_EQ(network.fullShows, 0);
}

}  // namespace
}  // namespace tessaly::test
