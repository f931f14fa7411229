#pragma once
// What the settings family asks of the application around it: the device's browser and
// mail, the share sheet, the store page, and the sound player. Any member may stay empty;
// the button then only logs that it has nothing to open.

#include <functional>
#include <string>

namespace tessaly {

struct SettingServices {
  // Opens a web address in the device's browser.
  std::function<void(const std::string& url)> openUrl;
  // Shares the game; the share notice follows the share bridge's report.
  std::function<void()> share;
  // A mail to support.
  std::function<void()> contactUs;
  // The game's page in the store.
  std::function<void()> openStorePage;
  // The sound switch changed (off: whatever plays stops at once).
  std::function<void(bool on)> soundChanged;
  std::string privacyUrl;
  std::string termsUrl;

  // The services the start-up set (empty ones when none were set).
  static SettingServices& Current();
};

}  // namespace tessaly
