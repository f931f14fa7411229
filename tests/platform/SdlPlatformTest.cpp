/*
 * Opens real windows through SDL and checks drawing, pacing, events and the window placement kept
 * between runs. The fixture skips its tests when there is no display, and one separate test covers
 * the error given in that case. Size and full screen changes take effect only after some frames,
 * so those tests wait with SettleUntil. Destroying the platform is what saves the placement, which
 * is why tests reset platform_ before they read the file.
 */
#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "PngPicture.h"
#include "platform/PlatformFactory.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {
// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied before the change, which may invalidate the pointer. An empty optional means the
    // variable was unset, which the destructor keeps apart from an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvOverride() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

TEST(SdlPlatformNoDisplayTest, WithoutADisplayTheErrorSaysWhatToDo) {
  EnvOverride display("DISPLAY", nullptr);
  EnvOverride wayland("WAYLAND_DISPLAY", nullptr);
  // Cleared too, because it could name a video driver that needs no display, and creation would
  // then succeed.
  EnvOverride driver("SDL_VIDEODRIVER", nullptr);
  TempFolder data;
  PlatformOptions options;
  options.dataDir = data.Path();
  std::string error;
  EXPECT_EQ(CreateSdlPlatform(options, error), nullptr);
  EXPECT_NE(error.find("no display available: run under xvfb-run, or use --headless"), std::string::npos) << error;
}

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps gtest from running the body, so no test meets the null platform_.
    if (!HasDisplay()) GTEST_SKIP() << "no display; the xvfb-run test covers the window";
    PlatformOptions options;
    options.dataDir = data_.Path();
    std::string error;
    platform_ = SdlPlatform::Create(options, error);
    ASSERT_TRUE(platform_) << error;
  }
  // Must stay above platform_: the platform saves its window placement here when it is destroyed,
  // and members are destroyed in reverse order.
  TempFolder data_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowAndDrawsIntoIt) {
  const SizeI size = platform_->ScreenSize();
  // 450x800, or shrunk with the same shape when the desktop is shorter than that.
  EXPECT_GT(size.height, size.width);
  EXPECT_NEAR(static_cast<double>(size.height) / size.width, 800.0 / 450.0, 0.02);
  EXPECT_EQ(platform_->GetRenderer().OutputSize().width, size.width);
  EXPECT_GT(platform_->ScreenDpi(), 0.0f);
  EXPECT_TRUE(platform_->WantsRender());

  Renderer& renderer = platform_->GetRenderer();
  renderer.Clear({0, 0, 0, 255});
  renderer.FillRect({100, 100, 50, 50}, {0, 200, 0, 255});
  const std::string path = (data_ / "window.png").string();
  // Taken before EndFrame, because SDL does not promise that the drawn picture is still there
  // after it has been presented.
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  platform_->EndFrame();
  PngPicture shot(path);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.Width(), size.width);
  // The square covers 100 to 149 both ways, so 120, 120 is inside it and 20, 20 still shows the
  // cleared background.
  EXPECT_TRUE(shot.Near(120, 120, {0, 200, 0, 255})) << Describe(shot.At(120, 120));
  EXPECT_TRUE(shot.Near(20, 20, {0, 0, 0, 255})) << Describe(shot.At(20, 20));
}

TEST_F(SdlPlatformTest, FramesArePacedAndTheirDeltaIsClamped) {
  // Ten frames have at least nine full gaps between them. At no more than 75 a second those take
  // 9/75, or 0.12 seconds.
  const double start = platform_->RealTimeSinceStart();
  for (int i = 0; i < 10; ++i) {
    platform_->GetRenderer().Clear({0, 0, 0, 255});
    platform_->EndFrame();
    EXPECT_GT(platform_->FrameDeltaSeconds(), 0.0);
    EXPECT_LE(platform_->FrameDeltaSeconds(), 0.1);
  }
  // Ten frames, however fast the driver presents, are not run at hundreds a second.
  EXPECT_GE(platform_->RealTimeSinceStart() - start, 9.0 / 75.0);
}

TEST_F(SdlPlatformTest, TerminationSignalArrivesAsQuit) {
  std::raise(SIGTERM);
  PlatformEvent event;
  // A real window may queue events of its own around the signal, so the whole queue is read and
  // Quit may be anywhere in it.
  bool quit = false;
  while (platform_->PollEvent(event)) quit = quit || event.type == PlatformEvent::Type::Quit;
  EXPECT_TRUE(quit);
}

TEST_F(SdlPlatformTest, ClipboardReceivesTheText) {
  platform_->SetClipboard("Tessaly \xe2\x99\xa0");
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "Tessaly \xe2\x99\xa0");
  // SDL hands over its own copy of the text, which the caller has to free.
  SDL_free(text);
}

// Runs frames, taking the window's events, until `done` holds; a loaded machine may take its
// time to deliver a size or place change, so the deadline is generous.
bool SettleUntil(SdlPlatform& platform, const std::function<bool()>& done,
                 std::chrono::milliseconds patience = std::chrono::seconds(20)) {
  // A steady clock, so that a change of the system time cannot shorten or stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    PlatformEvent event;
    while (platform.PollEvent(event)) {
    }
    // done is asked once more after the deadline, so a change that arrives at the last moment
    // still counts.
    if (done() || std::chrono::steady_clock::now() > deadline) return done();
    platform.GetRenderer().Clear({0, 0, 0, 255});
    platform.EndFrame();
  }
}

TEST_F(SdlPlatformTest, TheWindowComesBackAsItWasLeft) {
  const SizeI windowed{600, 400};
  platform_->RequestScreenSize(windowed);
  // The window must have reached 600x400 before it goes full screen, since that is the size
  // expected in the file.
  ASSERT_TRUE(SettleUntil(*platform_, [&] { return platform_->ScreenSize() == windowed; }))
      << platform_->ScreenSize().width << "x" << platform_->ScreenSize().height;
  platform_->SetFullScreen(true);
  EXPECT_TRUE(SettleUntil(*platform_, [&] { return platform_->FullScreen(); }));
  platform_.reset();

  const auto saved = WindowPlacement::Load(data_ / WindowPlacement::FileName);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size, windowed) << "the size to come back to from full screen";
  EXPECT_TRUE(saved->fullScreen);

  PlatformOptions options;
  options.dataDir = data_.Path();
  std::string error;
  // This second platform was never asked for 600x400 and knows it only from the file, so leaving
  // full screen below proves that the saved size is used.
  platform_ = SdlPlatform::Create(options, error);
  ASSERT_TRUE(platform_) << error;
  EXPECT_TRUE(SettleUntil(*platform_, [&] { return platform_->FullScreen(); }));
  platform_->SetFullScreen(false);
  EXPECT_TRUE(SettleUntil(*platform_, [&] {
    return !platform_->FullScreen() && platform_->ScreenSize() == windowed;
  })) << platform_->ScreenSize().width << "x" << platform_->ScreenSize().height;
}

TEST_F(SdlPlatformTest, AWindowTooSmallToPlayIsNeitherOpenedNorKept) {
  // Closed first, because closing saves the placement and would overwrite the file written next.
  platform_.reset();
  std::ofstream(data_ / WindowPlacement::FileName) << "width=1\nheight=1\n";
  PlatformOptions options;
  options.dataDir = data_.Path();
  std::string error;
  platform_ = SdlPlatform::Create(options, error);
  ASSERT_TRUE(platform_) << error;
  const SizeI smallest{240, 240};
  EXPECT_TRUE(SettleUntil(*platform_, [&] { return platform_->ScreenSize() == smallest; }))
      << platform_->ScreenSize().width << "x" << platform_->ScreenSize().height;
  platform_->RequestScreenSize({100, 50});  // as a player dragging its corner
  // The condition never holds, so this always runs for the full half second and gives a wrong
  // resize time to show. Its result is false by design and is not checked.
  SettleUntil(*platform_, [] { return false; }, std::chrono::milliseconds(500));
  EXPECT_EQ(platform_->ScreenSize(), smallest);
  platform_.reset();
  const auto saved = WindowPlacement::Load(data_ / WindowPlacement::FileName);
  ASSERT_TRUE(saved);
  // The saved size is the smallest one, so neither the 1x1 from the file nor the requested 100x50
  // survives.
  EXPECT_EQ(saved->size, smallest);
}

TEST_F(SdlPlatformTest, ClocksAgree) {
  const auto offset = platform_->LocalNow() - platform_->UtcNow();
  // Time zones lie at most 14 hours from UTC, so 15 leaves room for the moment between the two
  // clock readings.
  EXPECT_LE(std::chrono::abs(offset), std::chrono::hours(15));
  EXPECT_GE(platform_->RealTimeSinceStart(), 0.0);
}

}  // namespace tessaly
