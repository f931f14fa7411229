#pragma once
// Everything outside the process, behind one interface with two backends: the SDL window
// and the headless one on a simulated clock. The game never calls SDL, SQLite or libcurl
// directly; it asks the platform.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/DeviceBridge.h"
#include "platform/PlatformEvent.h"
#include "platform/PreferenceStore.h"
#include "platform/Renderer.h"
#include "platform/WebClient.h"

namespace tessaly {

class Platform {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Platform() = default;

  // Next pending event, false when none is left for this frame.
  virtual bool PollEvent(PlatformEvent& event) = 0;
  // Seconds since the previous frame (the headless backend always answers 1/60).
  virtual double FrameDeltaSeconds() const = 0;
  // Ends the frame: presents the picture and waits for the next one (window), or advances
  // the simulated clock by one frame (headless).
  virtual void EndFrame() = 0;
  // False when nothing would be seen, so the frame loop may skip drawing.
  virtual bool WantsRender() const = 0;

  virtual Renderer& GetRenderer() = 0;
  virtual Audio& GetAudio() = 0;
  virtual PreferenceStore& Preferences() = 0;
  // Web GETs; the scene polls it once at the start of every frame.
  virtual WebClient& Web() = 0;
  virtual const std::filesystem::path& DataFolder() const = 0;
  // Folder of the built resources (pictures, sounds, fonts, data).
  virtual const std::filesystem::path& ResourceFolder() const = 0;

  virtual SizeI ScreenSize() const = 0;
  // Asks for the screen to become that many pixels (a window turned back to the shape the
  // orientation lock wants); the change arrives as a Resized event. A screen that cannot
  // change ignores it.
  virtual void RequestScreenSize(SizeI pixels) { (void)pixels; }
  virtual float ScreenDpi() const = 0;
  // Fills the display with the game, or gives the window back its size and place. A screen
  // that is no window ignores it.
  virtual void SetFullScreen(bool on) { (void)on; }
  virtual bool FullScreen() const { return false; }

  virtual TimePoint UtcNow() const = 0;
  // Local wall-clock time as seconds-since-epoch shifted by the local UTC offset.
  virtual TimePoint LocalNow() const = 0;
  // Real seconds since start, unaffected by the game's time scale.
  virtual double RealTimeSinceStart() const = 0;
  // Language of the desktop's locale settings, such as "en" or "pt_BR".
  virtual std::string DeviceLanguage() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // The text on the clipboard; empty when there is none.
  virtual std::string ClipboardText() const { return {}; }
  // While on, typed text arrives as Text events (and the desktop may show its input helper).
  virtual void SetTextInput(bool on) { (void)on; }

  // The desktop's device services, over OpenUrl and SetClipboard.
  DesktopDeviceBridge& Device() {
    if (!device_) device_ = std::make_unique<DesktopDeviceBridge>(*this);
    return *device_;
  }

 private:
  std::unique_ptr<DesktopDeviceBridge> device_;
};

}  // namespace tessaly
