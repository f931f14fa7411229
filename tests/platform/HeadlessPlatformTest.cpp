/*
 * Drives the headless platform through its public calls and checks what it reports back or
 * records. The fixture builds a new platform over a scratch folder for each of its tests, so
 * clock, event queue and call records start fresh. Time moves with EndFrame, which makes the clock
 * tests depend on the number of frames and not on the speed of the machine. Input is pushed or
 * raised first and then read back with PollEvent, while sounds, links and device calls end up in
 * lists that the tests compare whole.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "LogCapture.h"
#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessAudio.h"
#include "support/TempFolder.h"

namespace tessaly {
using namespace std::chrono;

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    options.dataDir = data_.Path();
    options.resourceDir = data_.Path();
    std::string error;
    platform_ = CreateHeadlessPlatform(options, error);
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
    // platform_ without a null check.
    ASSERT_TRUE(platform_) << error;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) platform_->EndFrame();
  }
  // Declared before platform_, so it is destroyed after it and the folder is still there while the
  // platform shuts down.
  TempFolder data_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(HeadlessPlatformTest, StartsAsAPortraitScreenWithItsFoldersAndStore) {
  // SetUp sets no window size, so 450x800 is the default. The renderer's output must agree with
  // the screen, pixel for pixel.
  EXPECT_EQ(platform_->ScreenSize().width, 450);
  EXPECT_EQ(platform_->ScreenSize().height, 800);
  EXPECT_EQ(platform_->GetRenderer().OutputSize().width, 450);
  EXPECT_EQ(platform_->GetRenderer().OutputSize().height, 800);
  EXPECT_EQ(platform_->ScreenDpi(), 160.0f);
  EXPECT_EQ(platform_->DataFolder(), data_.Path());
  platform_->Preferences().SetString("k", "v");
  // The explicit Flush comes before the file check, which then does not depend on when the store
  // would write by itself.
  EXPECT_TRUE(platform_->Preferences().Flush());
  EXPECT_TRUE(std::filesystem::exists(data_ / "preferences.db"));
}

TEST_F(HeadlessPlatformTest, ClockAdvancesExactlyOneSixtiethPerFrame) {
  const auto utcStart = platform_->UtcNow();
  // The comparisons here are exact on purpose. Adding 1/60 again and again would gather rounding
  // error, whereas dividing a frame count by 60 gives exactly 1.0 at frame 60 and 3600.0 at frame
  // 216000.
  EXPECT_EQ(platform_->FrameDeltaSeconds(), 1.0 / 60.0);
  EXPECT_EQ(platform_->RealTimeSinceStart(), 0.0);
  Frames(1);
  EXPECT_EQ(platform_->RealTimeSinceStart(), 1.0 / 60.0);
  Frames(59);
  EXPECT_EQ(platform_->RealTimeSinceStart(), 1.0);
  EXPECT_EQ(platform_->UtcNow() - utcStart, seconds(1));
  // 60 frames have already run, so this adds 215940 to reach 216000, which is 3600 seconds at 60 a
  // second.
  Frames(60 * 3600 - 60);  // an hour of frames does not drift
  EXPECT_EQ(platform_->RealTimeSinceStart(), 3600.0);
  EXPECT_EQ(platform_->UtcNow() - utcStart, hours(1));
  EXPECT_EQ(platform_->FrameCount(), 60u * 3600u);
  EXPECT_EQ(platform_->FrameDeltaSeconds(), 1.0 / 60.0);
}

TEST_F(HeadlessPlatformTest, ClockStartsNearTheRealTime) {
  const auto difference = platform_->UtcNow() - system_clock::now();
  // The gap may have either sign, so it is made positive first. The cast then drops the fraction,
  // so a gap of 4.9 seconds counts as 4 and passes.
  EXPECT_LT(duration_cast<seconds>(difference < decltype(difference)::zero() ? -difference : difference).count(), 5);
}

TEST_F(HeadlessPlatformTest, SetStartTimeCrossesLocalMidnightOnTime) {
  // 2024-03-09 23:59:59 in a zone five hours behind UTC is 04:59:59 UTC on the 10th.
  const sys_days day = year(2024) / March / 10;
  platform_->SetUtcOffset(hours(-5));
  Frames(7);  // the frames before the setter must not count
  platform_->SetStartTime(day + hours(4) + minutes(59) + seconds(59));
  const double realBefore = platform_->RealTimeSinceStart();
  // Rounding down to whole days turns the local time into its calendar date, here the 9th until
  // local midnight.
  auto localDay = [&] { return floor<days>(platform_->LocalNow()); };
  EXPECT_EQ(localDay(), sys_days(year(2024) / March / 9));
  // After 59 frames the clock stands 1/60 of a second before local midnight, so the date must not
  // have changed. The 60th frame lands exactly on 05:00:00 UTC, which is 00:00:00 local time.
  Frames(59);
  EXPECT_EQ(localDay(), sys_days(year(2024) / March / 9));
  Frames(1);
  EXPECT_EQ(localDay(), sys_days(year(2024) / March / 10));
  EXPECT_EQ(platform_->UtcNow(), day + hours(5));
  EXPECT_EQ(platform_->RealTimeSinceStart() - realBefore, 1.0);  // real time is not reset
}

TEST_F(HeadlessPlatformTest, LocalTimeFollowsTheMachineZoneIncludingDaylightSaving) {
  const char* oldTz = std::getenv("TZ");
  // The value is copied because a later setenv may invalidate the pointer that getenv returned.
  const std::string saved = oldTz ? oldTz : "";
  platform_->SetStartTime(sys_days(year(2024) / January / 15));
  platform_->LocalNow();  // the zone read before the change must not stick
  // In this POSIX notation the sign counts westward, so CET-1 is one hour ahead of UTC. Summer
  // time runs from the last Sunday in March to the last Sunday in October, which gives 1 hour in
  // January and 2 in July.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  const sys_days winter = year(2024) / January / 15;
  const sys_days summer = year(2024) / July / 15;
  platform_->SetStartTime(winter);
  EXPECT_EQ(platform_->LocalNow() - platform_->UtcNow(), hours(1));
  platform_->SetStartTime(summer);
  EXPECT_EQ(platform_->LocalNow() - platform_->UtcNow(), hours(2));
  // An unset TZ and an empty one mean different zones, so the two cases are restored differently.
  // The checks above are EXPECT, not ASSERT, so a failed one still gets here.
  if (oldTz) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // Makes the C library read the restored zone again, for tests that run later in the same
  // process.
  tzset();
}

TEST_F(HeadlessPlatformTest, EventsComeOutInOrderAndResizeQueuesOne) {
  PlatformEvent down;
  down.type = PlatformEvent::Type::PointerDown;
  down.position = {10, 20};
  platform_->Push(down);
  // Resize queues its event at the moment of the call, so it must come out between the two pushed
  // ones.
  ASSERT_TRUE(platform_->Resize(800, 450));
  PlatformEvent back;
  back.type = PlatformEvent::Type::Back;
  platform_->Push(back);

  PlatformEvent event;
  ASSERT_TRUE(platform_->PollEvent(event));
  EXPECT_EQ(event.type, PlatformEvent::Type::PointerDown);
  EXPECT_EQ(event.position.x, 10);
  EXPECT_EQ(event.position.y, 20);
  ASSERT_TRUE(platform_->PollEvent(event));
  EXPECT_EQ(event.type, PlatformEvent::Type::Resized);
  EXPECT_EQ(event.size.width, 800);
  EXPECT_EQ(event.size.height, 450);
  ASSERT_TRUE(platform_->PollEvent(event));
  EXPECT_EQ(event.type, PlatformEvent::Type::Back);
  EXPECT_FALSE(platform_->PollEvent(event));
  EXPECT_EQ(platform_->ScreenSize().width, 800);
  EXPECT_EQ(platform_->GetRenderer().OutputSize().width, 800);
  EXPECT_EQ(platform_->GetRenderer().OutputSize().height, 450);
}

TEST_F(HeadlessPlatformTest, ImpossibleSizesAreRefusedWithALogLine) {
  LogCapture log;
  for (auto [w, h] : {std::pair{0, 800}, {450, -1}, {100000, 100}}) {
    EXPECT_FALSE(platform_->Resize(w, h)) << w << "x" << h;
  }
  // One line for each refused size: a zero width, a negative height and a width that is too large.
  // Neither the screen size nor the event queue may show a trace of them.
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(platform_->ScreenSize().width, 450);
  PlatformEvent event;
  EXPECT_FALSE(platform_->PollEvent(event));
}

TEST_F(HeadlessPlatformTest, RenderIsWantedOnlyForTheFrameThatAskedForIt) {
  EXPECT_FALSE(platform_->WantsRender());
  platform_->RequestRender();
  EXPECT_TRUE(platform_->WantsRender());
  // EndFrame uses up the request, so a caller that wants another picture has to ask again.
  Frames(1);
  EXPECT_FALSE(platform_->WantsRender());
}

TEST_F(HeadlessPlatformTest, TerminationSignalBecomesAQuitEvent) {
  // raise returns only after the handler has run, so the next poll can already see the result.
  // Without a handler installed by the platform, SIGTERM would end the whole test process.
  std::raise(SIGTERM);
  PlatformEvent event;
  ASSERT_TRUE(platform_->PollEvent(event));
  EXPECT_EQ(event.type, PlatformEvent::Type::Quit);
  EXPECT_FALSE(platform_->PollEvent(event));
}

TEST_F(HeadlessPlatformTest, UrlsAndClipboardAreRecorded) {
  LogCapture log;
  platform_->OpenUrl("market://details?id=com.example");
  EXPECT_TRUE(log.Lines().empty());
  platform_->OpenUrl("file:///etc/passwd");
  EXPECT_TRUE(log.Contains("refusing to open"));
  // The refused link is listed as well: the list holds what was asked for, and the log line is
  // what tells a refusal apart.
  EXPECT_EQ(platform_->OpenedUrls(),
            (std::vector<std::string>{"market://details?id=com.example", "file:///etc/passwd"}));
  platform_->SetClipboard("first");
  platform_->SetClipboard("second \xe2\x99\xa5");
  EXPECT_EQ(platform_->Clipboard(), "second \xe2\x99\xa5");
}

TEST_F(HeadlessPlatformTest, TheDeviceBridgeWorksThroughClipboardAndUrlsAndIsRecorded) {
  DeviceBridge& device = platform_->Device();
  device.Share("Come and play");
  device.OpenStorePage("org.example.game");
  device.OpenMail("mailto:help@example.com?subject=Hi&body=");
  device.OpenWebPage("https://example.com/privacy.html");
  EXPECT_TRUE(device.RequestNotificationPermission());
  device.SetStatusBarVisible(true);
  EXPECT_EQ(platform_->Clipboard(), "Come and play");
  // Sharing goes to the clipboard and therefore adds no link. The store page is turned into a
  // market link, while mail and web links pass through unchanged.
  EXPECT_EQ(platform_->OpenedUrls(),
            (std::vector<std::string>{"market://details?id=org.example.game",
                                      "mailto:help@example.com?subject=Hi&body=",
                                      "https://example.com/privacy.html"}));
  EXPECT_EQ(platform_->DeviceCalls(),
            (std::vector<std::string>{"Share Come and play", "OpenStorePage org.example.game",
                                      "OpenMail mailto:help@example.com?subject=Hi&body=",
                                      "OpenWebPage https://example.com/privacy.html",
                                      "RequestNotificationPermission", "SetStatusBarVisible true"}));
}

TEST_F(HeadlessPlatformTest, SoundsAreRecordedByNameAndMissingFilesLogged) {
  { std::ofstream(data_ / "deal.wav") << "RIFF"; }
  Audio& audio = platform_->GetAudio();
  // Four bytes are no playable sound, yet the load succeeds, so a test needs only a file that
  // exists.
  const SoundId deal = audio.LoadSound((data_ / "deal.wav").string());
  ASSERT_NE(deal, 0u);
  LogCapture log;
  EXPECT_EQ(audio.LoadSound((data_ / "missing.wav").string()), 0u);
  EXPECT_TRUE(log.Contains("missing.wav"));
  audio.Play(deal);
  // 0 is what a failed load returns and 99 was never handed out. Both are ignored, so only the two
  // plays of the real sound are logged, under the file name without its extension.
  audio.Play(0);
  audio.Play(99);
  audio.Play(deal);
  EXPECT_EQ(audio.PlayedLog(), (std::vector<std::string>{"deal", "deal"}));
  audio.StopAll();
  EXPECT_EQ(static_cast<HeadlessAudio&>(audio).StopCount(), 1);
  EXPECT_EQ(audio.PlayedLog(), (std::vector<std::string>{"deal", "deal"})) << "a stop is no sound";
}

// Does without the fixture, whose SetUp would create the platform before the body could clear the
// display variables.
TEST(HeadlessPlatformFactoryTest, WorksWithNoDisplayAtAll) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  TempFolder data;
  PlatformOptions options;
  options.dataDir = data.Path();
  options.windowSize = {320, 240};
  std::string error;
  auto platform = CreateHeadlessPlatform(options, error);
  // Put back before the ASSERT below, because a fatal failure leaves the test at once.
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  ASSERT_TRUE(platform) << error;
  EXPECT_EQ(platform->ScreenSize().width, 320);
  EXPECT_EQ(platform->ScreenSize().height, 240);
}

}  // namespace tessaly
