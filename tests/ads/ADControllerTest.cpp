/*
 * Plays a scripted advertising network and video network against the controller and checks when a
 * full-screen ad, a video or the banner may appear. A test usually sets the number of played
 * games, starts a controller, then acts as the network by finishing, opening or closing ads by
 * hand. The load is reported through callbacks handed over at the start, so LoadFull has to follow
 * Start. Results are read from the network's counters and call list, and from the saved count of
 * videos played.
 */
#include "ads/ADController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"

namespace tessaly::test {
namespace {

using ADControllerTest = AdsTest;

TEST_F(ADControllerTest, ANewPlayerSeesNoFullScreenAdUpToTheAllowance) {
  struct Case {
    int allowance;
    int played;
    bool shown;
  };
  // The allowance itself still counts as new: with 5 allowed, the fifth game shows nothing and the
  // sixth does. An allowance of 0 still holds the ad back until one game has been played.
  for (const Case c : {Case{5, 5, false}, Case{5, 6, true}, Case{0, 0, false}, Case{0, 1, true},
                       Case{5, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.allowance << " allowed, " << c.played << " played");
    // SetUp runs once per test, not per case, so the records, the manager and the network are
    // renewed here. Without that, the second case would add its 6 games to the 5 of the first.
    AppStatisticsData::ResetInstance();
    AdManager::Release();
    network = TestAdNetwork();
    PlayedGames(c.played, c.allowance);
    Start();
    LoadFull();
    EXPECT_EQ(controller->RefreshFullAd(1), c.shown);
    EXPECT_EQ(network.fullShows, c.shown ? 1 : 0);
    EXPECT_FALSE(controller->RefreshFullAd(10));  // the back key's code never shows one
  }
}

TEST_F(ADControllerTest, FourNewGamesInFiveShowALoadedAdAndTheSeedFixesWhich) {
  PlayedGames(6);
  // Manager, network and controller are all new in each run, so two runs differ by nothing but the
  // seed.
  auto run = [this](std::uint32_t seed) {
    AdManager::Release();
    network = TestAdNetwork();
    Start(seed);
    std::vector<bool> shown;
    for (int i = 0; i < 1000; ++i) {
      // An ad is made ready before each new game, so a false entry means the draw said no, not
      // that nothing was loaded.
      LoadFull();
      const int before = network.fullShows;
      controller->OnNewGame(true);
      shown.push_back(network.fullShows > before);
      if (shown.back()) {
        // The shown ad is opened and closed again, which clears the way for the next round.
        network.OpenFullScreen();
        network.CloseFullScreen();
      }
    }
    return shown;
  };
  const std::vector<bool> first = run(11);
  const auto count = std::count(first.begin(), first.end(), true);
  // Four in five of 1000 is 800, with a standard deviation of about 13, so the bounds lie almost
  // four deviations away on either side.
  EXPECT_GT(count, 750);
  EXPECT_LT(count, 850);
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);

  LoadFull();
  const int before = network.fullShows;
  // If these calls drew at four in five as well, twenty misses in a row would be next to
  // impossible.
  for (int i = 0; i < 20; ++i) controller->OnNewGame(false);
  EXPECT_EQ(network.fullShows, before);
}

TEST_F(ADControllerTest, TheWinPanelPlaysTheVideoFirstAndTheFullScreenAdWhenThereIsNone) {
  PlayedGames(6);
  APPGlobalSetting::Instance().SoundOn = false;
  Start();
  LoadFull();
  controller->LoadLevelCheck(true, BannerPosition::Bottom);
  video.available = true;
  EXPECT_TRUE(controller->OnWinPanelOpened());
  // Availability is asked for the load placement, but the video is played on the play placement.
  EXPECT_EQ(video.played, std::vector<std::string>{"play-placement"});
  EXPECT_FALSE(video.lastOptions.soundOn);
  EXPECT_EQ(video.lastOptions.orientation, 6);
  EXPECT_EQ(network.fullShows, 0);
  EXPECT_EQ(AppGameData::Instance().VideoAdPlay, 1);
  EXPECT_FALSE(controller->IsBannerVisible());

  video.available = false;
  // The result speaks for the video alone: it is false here although the full-screen ad was shown.
  EXPECT_FALSE(controller->OnWinPanelOpened());
  EXPECT_EQ(network.fullShows, 1);
  EXPECT_EQ(AppGameData::Instance().VideoAdPlay, 1);
}

TEST_F(ADControllerTest, ANewPlayersWinPanelShowsNothing) {
  PlayedGames(5);
  Start();
  LoadFull();
  video.available = true;
  EXPECT_FALSE(controller->OnWinPanelOpened());
  EXPECT_TRUE(video.played.empty());
  EXPECT_EQ(network.fullShows, 0);
}

TEST_F(ADControllerTest, ThreeVideosADayThenTheFullScreenAdUntilTheDayTurns) {
  PlayedGames(6);
  Start();
  bool newDay = false;
  // Stands in for the day check and clears the video count once when the flag is set. The
  // controller has to call it before it looks at the count, or the fourth video would still be
  // refused.
  controller->newDayCheck = [&newDay] {
    if (newDay) AppGameData::Instance().VideoAdPlay = 0;
    newDay = false;
  };
  video.available = true;
  for (int win = 1; win <= 3; ++win) {
    EXPECT_TRUE(controller->OnWinPanelOpened()) << "win " << win;
  }
  LoadFull();
  EXPECT_FALSE(controller->OnWinPanelOpened());
  EXPECT_EQ(video.played.size(), 3u);
  EXPECT_EQ(network.fullShows, 1);
  EXPECT_EQ(AppGameData::Instance().VideoAdPlay, 3);

  newDay = true;  // midnight passed while the game ran
  EXPECT_TRUE(controller->OnWinPanelOpened());
  EXPECT_EQ(video.played.size(), 4u);
  EXPECT_EQ(AppGameData::Instance().VideoAdPlay, 1);
}

TEST_F(ADControllerTest, OnlyTheSettingsAndDailyPanelsInPortraitCarryTheBanner) {
  Start();
  // The banner is loaded up front, so what is on screen depends on the panel alone.
  network.FinishBanner();
  struct Case {
    const char* panel;
    bool shown;
    bool portrait;
    bool banner;
  };
  for (const Case c : {Case{"SettingPanel", true, true, true},
                       Case{"SettingPanel", true, false, false},
                       Case{"DailyChallengePanel", true, true, true},
                       Case{"DailyChallengePanel", true, false, false},
                       Case{"SettingPanel", false, true, false},
                       Case{"HomePagePanel", true, true, false},
                       Case{"WinPanel", true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.panel << (c.shown ? " shown" : " hidden")
                                    << (c.portrait ? " portrait" : " landscape"));
    controller->OnPanelChange(c.panel, c.shown, c.portrait);
    EXPECT_EQ(controller->isShowBanner, c.banner);
    EXPECT_EQ(network.bannerOnScreen, c.banner);
  }
  EXPECT_EQ(network.Count("LoadBanner"), 1);  // the one banner, shown and hidden again
}

TEST_F(ADControllerTest, AFullScreenAdThatNeverClosesHandsTheGameBackAfterTheTimeOut) {
  PlayedGames(6);
  Start();
  LoadFull();
  ASSERT_TRUE(controller->RefreshFullAd(1));
  network.OpenFullScreen();
  // One short of the time-out the ad still counts as visible; the last step lands exactly on the
  // limit, which is enough.
  controller->AdvanceRealTime(ADController::FullScreenCloseTimeout - 1);
  EXPECT_TRUE(controller->IsFullVisible());
  controller->AdvanceRealTime(1);
  EXPECT_FALSE(controller->IsFullVisible());
  EXPECT_TRUE(log.Contains("sent no close"));
  EXPECT_EQ(network.Count("CreateFullScreen full-unit"), 2);

  // The close that finally comes must not throw away the replacement.
  network.CloseFullScreen();
  // The one destroy belongs to the ad that hung; a second would have taken the replacement, and
  // the show below would fail.
  EXPECT_EQ(network.Count("DestroyFullScreen"), 1);
  LoadFull();
  EXPECT_TRUE(controller->RefreshFullAd(1));
}

TEST_F(ADControllerTest, ACallbackAfterTheControllerIsGoneIsHarmless) {
  Start();
  // The networks outlive the controller and keep the callbacks they were given, so these calls
  // arrive after their receiver is gone. Reaching the end is the whole result.
  controller.reset();
  video.onPlayable("load-placement", true);
  network.FinishFullScreen();
  network.CloseFullScreen();
  network.FailBanner();
  SUCCEED();
}

}  // namespace
}  // namespace tessaly::test
