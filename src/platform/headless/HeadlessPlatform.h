#pragma once
// The backend without a window, for tests and scripted runs: a simulated clock that moves
// exactly 1/60 s per frame, events pushed by the caller, and drawing into an offscreen
// surface (through the same renderer as the window) only for frames that ask for it.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformOptions.h"

namespace tessaly {

class CurlWebClient;
class HeadlessAudio;
class SdlLibraries;
class SdlRenderer;
class SqlitePreferenceStore;
class TerminationSignals;

class HeadlessPlatform : public Platform {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Null, with error set, only when the drawing surface cannot be made.
  static std::unique_ptr<HeadlessPlatform> Create(const PlatformOptions& options, std::string& error);
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  bool PollEvent(PlatformEvent& event) override;
  double FrameDeltaSeconds() const override { return kFrameSeconds; }
  void EndFrame() override;
  bool WantsRender() const override { return renderRequested_; }

  Renderer& GetRenderer() override;
  Audio& GetAudio() override;
  PreferenceStore& Preferences() override;
  // Real HTTP, with answers handed over on the simulated clock (see CurlWebClient).
  WebClient& Web() override;
  const std::filesystem::path& DataFolder() const override { return dataFolder_; }
  const std::filesystem::path& ResourceFolder() const override { return resourceFolder_; }

  SizeI ScreenSize() const override { return screenSize_; }
  float ScreenDpi() const override { return dpi_; }

  TimePoint UtcNow() const override;
  TimePoint LocalNow() const override;
  double RealTimeSinceStart() const override;
  std::string DeviceLanguage() const override { return language_; }

  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string ClipboardText() const override { return clipboard_; }
  void SetTextInput(bool on) override { textInput_ = on; }
  bool TextInputOn() const { return textInput_; }

  // Queues an event for PollEvent, as if the player had done it.
  void Push(const PlatformEvent& event);
  // Makes the screen width x height pixels and queues a Resized event. False (and a log
  // line) for a size that cannot be a screen.
  bool Resize(int width, int height);
  void RequestScreenSize(SizeI pixels) override { Resize(pixels.width, pixels.height); }
  // Full screen is a simulated 1920x1080 display; leaving it gives back the size before.
  void SetFullScreen(bool on) override;
  bool FullScreen() const override { return windowedSize_.has_value(); }
  // Makes WantsRender true until the end of this frame; draw, then save with
  // GetRenderer().SaveScreenshot before EndFrame.
  void RequestRender() { renderRequested_ = true; }

  // The simulated UTC clock reads utc now and advances from there (for day-change tests).
  void SetStartTime(TimePoint utc);
  // The simulated local clock reads localWall now (the zone's offset is fixed from here on).
  void SetLocalWallClock(TimePoint localWall);
  // Fixes the local zone's offset from UTC; nullopt uses the machine's zone.
  void SetUtcOffset(std::optional<std::chrono::seconds> offset) { utcOffset_ = offset; }
  void SetDpi(float dpi) { dpi_ = dpi; }
  void SetDeviceLanguage(std::string language) { language_ = std::move(language); }

  // Frames ended so far.
  std::uint64_t FrameCount() const { return frames_; }
  // Addresses passed to OpenUrl, oldest first, and the last clipboard text.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  const std::string& Clipboard() const { return clipboard_; }
  // Every call to the device bridge as "Call argument", oldest first.
  const std::vector<std::string>& DeviceCalls() const { return deviceCalls_; }

 private:
  struct Screen;
  HeadlessPlatform();
  std::unique_ptr<Screen> MakeScreen(SizeI size, std::string& error) const;

  std::unique_ptr<SdlLibraries> libraries_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<HeadlessAudio> audio_;
  std::unique_ptr<SqlitePreferenceStore> preferences_;
  std::unique_ptr<CurlWebClient> web_;
  std::unique_ptr<TerminationSignals> signals_;
  std::filesystem::path dataFolder_;
  std::filesystem::path resourceFolder_;
  std::deque<PlatformEvent> events_;
  SizeI screenSize_;
  // The size to go back to while full screen.
  std::optional<SizeI> windowedSize_;
  float dpi_ = 160.0f;
  std::string language_;
  bool renderRequested_ = false;
  std::uint64_t frames_ = 0;
  TimePoint clockBase_;
  std::uint64_t framesAtBase_ = 0;
  std::optional<std::chrono::seconds> utcOffset_;
  std::vector<std::string> openedUrls_;
  std::string clipboard_;
  bool textInput_ = false;
  std::vector<std::string> deviceCalls_;
};

}  // namespace tessaly
