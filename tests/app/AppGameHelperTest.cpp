/*
 * Checks the application's small helpers: clock text, screen shapes, real-time waits, sharing,
 * support mail, deployment settings and table lookups. Plain calculations run through case tables
 * placed on their limits; the rest use a scene or a test platform that keeps the clipboard and the
 * opened addresses. The text lookup, the deployment and the screen size are set through static
 * calls and outlast a test, so tests set what they depend on first.
 */
#include "app/AppGameHelper.h"

#include <gtest/gtest.h>

#include "AppTestPlatform.h"
#include "app/AppConfig.h"
#include "app/MailtoUrl.h"
#include "app/ShareBridge.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

TEST(AppGameHelperTest, ClockText) {
  struct Case {
    double seconds;
    bool showHour;
    const char* text;
  };
  // Fractions are cut, not rounded: 59.99 stays 00:59. The hour appears on request or from 3600
  // seconds on, so 3661 = 3600 + 60 + 1 reads 01:01:01, and it does not wrap after a day: 360000
  // seconds give 100 hours. Negative and not-a-number input reads as zero.
  const Case cases[] = {
      {0, false, "00:00"},
      {0, true, "00:00:00"},
      {59.99, false, "00:59"},
      {60, false, "01:00"},
      {425.5, true, "00:07:05"},
      {3599.9, false, "59:59"},
      {3600, false, "01:00:00"},
      {3661, false, "01:01:01"},
      {36000 * 10, false, "100:00:00"},
      {-5, false, "00:00"},
      {std::nan(""), true, "00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppGameHelper::CalculatePlayTime(c.seconds, c.showHour), c.text) << c.seconds;
  }
}

TEST(AppGameHelperTest, ScreenShapes) {
  struct Case {
    SizeI screen;
    bool longScreen;
    bool pad;
  };
  // The ratio is the long side over the short one, so turning the screen changes nothing. Above
  // 1.9 is long, below 1.7 is a pad, and both limits belong to the middle, which is neither.
  const Case cases[] = {
      {{720, 1280}, false, false},   // 1.78
      {{1280, 720}, false, false},   // landscape, same shape
      {{1000, 1900}, false, false},  // exactly 1.9 is not long
      {{1000, 1901}, true, false},  {{1080, 2340}, true, false},
      {{1000, 1700}, false, false},  // exactly 1.7 is not a pad
      {{1000, 1699}, false, true},  {{1536, 2048}, false, true},
      {{0, 800}, false, true},  // a screen with no width yet counts as no shape
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    EXPECT_EQ(AppGameHelper::GetLongScreenRatio(c.screen), c.longScreen);
    EXPECT_EQ(AppGameHelper::GetPadScreenRatio(c.screen), c.pad);
  }
}

TEST(AppGameHelperTest, RealTimeWaitIgnoresTheTimeScale) {
  Scene scene;
  Node* node = scene.CreateRoot("waiter");
  bool done = false;
  node->StartRoutine([&]() -> Routine {
    co_await AppGameHelper::WaitForRealSeconds(0.5);
    done = true;
  });
  // Scaled time stands still from here, so the wait can end only by real time.
  scene.Time().timeScale = 0;
  // 29 frames make about 0.483 seconds, short of the half second. Two more pass it even if the
  // summed sixtieths round slightly low.
  for (int frame = 0; frame < 29; ++frame) scene.Step(1.0 / 60);
  EXPECT_FALSE(done);
  scene.Step(1.0 / 60);
  scene.Step(1.0 / 60);
  EXPECT_TRUE(done);
  // The second argument is an upper limit: a frame of 1/60 passes under 1, but is cut to 0.01 by
  // the smaller limit.
  EXPECT_FLOAT_EQ(AppGameHelper::UnscaleDeltaTime(scene, 1), 1.0f / 60);
  EXPECT_FLOAT_EQ(AppGameHelper::UnscaleDeltaTime(scene, 0.01f), 0.01f);
}

TEST(AppGameHelperTest, ShareCopiesTheLocalisedTextAndReportsSuccess) {
  testing::AppTestPlatform platform;
  ShareBridge bridge(platform);
  std::vector<std::string> reports;
  bridge.SetOnSuccess([&](const std::string& result) { reports.push_back(result); });

  // With no lookup set, the built-in English text is used.
  AppGameHelper::SetTextLookup({});
  AppGameHelper::ShareApp(bridge);
  EXPECT_EQ(platform.clipboard, "What a fun solitaire game!");

  AppGameHelper::SetTextLookup(
      [](const std::string& group, const std::string& key, const std::string&) {
        // Any other group or key gives "?", so a wrong request would show up on the clipboard.
        return group == "UI" && key == "StyleSetting.ShareTitle1" ? "Un jeu de patience amusant !"
                                                                  : "?";
      });
  AppGameHelper::ShareApp(bridge);
  EXPECT_EQ(platform.clipboard, "Un jeu de patience amusant !");
  EXPECT_EQ(reports.size(), 2u);
  // The lookup is static, so it is cleared here to keep the French text out of later tests.
  AppGameHelper::SetTextLookup({});
}

TEST(AppGameHelperTest, ContactUsOpensAMailWhoseSubjectCannotAddHeaders) {
  testing::AppTestPlatform platform;
  AppConfig::SetDeployment(AppDeployment{});
  AppGameHelper::ContactUs(platform);
  ASSERT_EQ(platform.urls.size(), 1u);
  const std::string& url = platform.urls[0];
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(url.rfind("mailto:support@example.com?subject=Tessaly%20-%20Support%20", 0), 0u) << url;
  EXPECT_TRUE(url.ends_with("&body=")) << url;
  EXPECT_EQ(url.find(' '), std::string::npos);

  // Characters that would end the subject or begin another field are escaped: & becomes %26, ?
  // becomes %3F and the line break %0D%0A. The @ is kept in the address but escaped in the
  // subject.
  EXPECT_EQ(MailtoUrl("a+b@x.org", "1 & 2?cc=evil@x.org\r\nBcc: y", ""),
            "mailto:a%2Bb@x.org?subject=1%20%26%202%3Fcc%3Devil%40x.org%0D%0ABcc%3A%20y&body=");
}

TEST(AppDeploymentTest, EnvironmentSettingsAreTakenOnlyWhenUsable) {
  // Usable and unusable values are mixed on purpose: one refused setting falls back to its own
  // default and leaves the others in force.
  std::map<std::string, std::string> env = {
      {"TESSALY_CONTENT_SERVER", "https://cdn.example.org/spider"},
      {"TESSALY_TIME_SERVER", "file:///etc/passwd"},
      {"TESSALY_PRIVACY_URL", "javascript:alert(1)"},
      {"TESSALY_TERMS_URL", "https://example.org/terms"},
      {"TESSALY_STORE_URL", "https://store.example.org/app?id=org.example.cards"},
      {"TESSALY_SUPPORT_MAIL", "help@example.org?cc=someone@else.org"},
      {"TESSALY_STORE_PACKAGE", "org.example.cards"},
      {"TESSALY_BANNER_AD_UNIT", "ca-app-pub-1/2"},
      {"TESSALY_WIN_DATA_COUNT", "20,12,3"},
  };
  const AppDeployment defaults;
  // Settings come through a function, so the test supplies a map instead of changing the process
  // environment; a missing name is reported as no value.
  const AppDeployment d =
      AppDeployment::FromEnvironment([&](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
      });
  // A closing slash is added to the content server, which was given without one.
  EXPECT_EQ(d.ContentServerUrl, "https://cdn.example.org/spider/");
  EXPECT_EQ(d.NetworkTimeUrl, defaults.NetworkTimeUrl);
  EXPECT_EQ(d.APPPrivacyPolicyUrl, defaults.APPPrivacyPolicyUrl);
  EXPECT_EQ(d.APPTermsUrl, "https://example.org/terms");
  EXPECT_EQ(d.StorePageUrl, "https://store.example.org/app?id=org.example.cards");
  EXPECT_EQ(d.SupportMail, defaults.SupportMail);
  EXPECT_EQ(d.StorePackageName, "org.example.cards");
  EXPECT_EQ(d.BannerAdUnit, "ca-app-pub-1/2");
  EXPECT_TRUE(d.VideoAdUnit.empty());
  EXPECT_EQ(d.WinDataNetCount, (std::array<std::int32_t, 3>{20, 12, 3}));
  EXPECT_EQ(defaults.WinDataNetCount, (std::array<std::int32_t, 3>{13754, 6858, 404}));
  // The setting needs exactly three numbers above zero and nothing else: a missing or fourth
  // number, a zero, letters or a trailing space drop all three, not just the bad one.
  for (const char* bad : {"20,12", "20,12,0", "1,2,3,4", "a,b,c", "5,5,5 ", ""}) {
    env["TESSALY_WIN_DATA_COUNT"] = bad;
    const AppDeployment kept =
        AppDeployment::FromEnvironment([&](const std::string& name) -> std::optional<std::string> {
          auto it = env.find(name);
          return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    EXPECT_EQ(kept.WinDataNetCount, defaults.WinDataNetCount) << bad;
  }
  EXPECT_EQ(defaults.ContentServerUrl.rfind("http://127.0.0.1:", 0), 0u);
}

TEST(AppConfigTest, LookupsOutsideTheirTablesFallBack) {
  EXPECT_EQ(AppConfig::CardDirFor(3), "StandardCard");
  EXPECT_EQ(AppConfig::CardDirFor(6), "");
  EXPECT_EQ(AppConfig::CardDirFor(-1), "");
  AppConfig::SetDeployment(AppDeployment{});
  // The argument is not a position in the array: 2 gives the second of three figures, yet 3 gives
  // 0 rather than the third.
  EXPECT_EQ(AppConfig::WinDataNetCountFor(2), 6858);
  EXPECT_EQ(AppConfig::WinDataNetCountFor(3), 0);
  AppConfig::SetScreenForCenter({450, 800});
  EXPECT_EQ(AppConfig::CurrentScreenCenter(), (Vec3{225, 400, 0}));
}

}  // namespace
}  // namespace tessaly
