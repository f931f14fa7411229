#pragma once
// The desktop backend: a resizable high-DPI window with an SDL renderer (vsync, or software
// with a 60 fps cap), real clocks, the desktop's language, and sound through SDL_mixer. The
// window opens where, as large and as full-screen as it was last left (window.txt in the data
// folder, written when the window closes or loses the focus).

#include <SDL.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/CurlWebClient.h"
#include "platform/Platform.h"
#include "platform/PlatformOptions.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/WindowPlacement.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace tessaly {

class SdlPlatform : public Platform {
 public:
  // Opens the window. Null, with a message that says what to do, when there is no display
  // or no renderer.
  static std::unique_ptr<SdlPlatform> Create(const PlatformOptions& options, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool PollEvent(PlatformEvent& event) override;
  double FrameDeltaSeconds() const override { return frameDelta_; }
  void EndFrame() override;
  bool WantsRender() const override;

  Renderer& GetRenderer() override { return *renderer_; }
  Audio& GetAudio() override { return *audio_; }
  PreferenceStore& Preferences() override { return *preferences_; }
  WebClient& Web() override { return web_; }
  const std::filesystem::path& DataFolder() const override { return dataFolder_; }
  const std::filesystem::path& ResourceFolder() const override { return resourceFolder_; }

  SizeI ScreenSize() const override;
  void RequestScreenSize(SizeI pixels) override;
  float ScreenDpi() const override;
  void SetFullScreen(bool on) override;
  bool FullScreen() const override;

  TimePoint UtcNow() const override;
  TimePoint LocalNow() const override;
  double RealTimeSinceStart() const override;
  std::string DeviceLanguage() const override;

  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string ClipboardText() const override;
  void SetTextInput(bool on) override;

  // True when presenting waits for the display (false on the software fallback).
  bool HasVsync() const { return vsync_; }

 private:
  using Clock = std::chrono::steady_clock;
  SdlPlatform() = default;
  bool OpenWindow(const PlatformOptions& options, std::string& error);
  SdlEventTranslator::Metrics CurrentMetrics() const;
  // Notes the window's place and size while it is an ordinary window.
  void TrackWindowedPlacement();
  void SavePlacement() const;
  void Pace();

  std::unique_ptr<SdlLibraries> libraries_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SqlitePreferenceStore> preferences_;
  CurlWebClient web_;
  std::unique_ptr<SdlEventTranslator> translator_;
  std::filesystem::path dataFolder_;
  std::filesystem::path resourceFolder_;
  WindowPlacement windowed_;
  bool minimised_ = false;
  Clock::time_point start_;
  Clock::time_point frameEnd_;
  double frameDelta_ = 1.0 / 60.0;
};

}  // namespace tessaly
