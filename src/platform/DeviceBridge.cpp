/*
 * Turns device requests into clipboard and URL calls on the platform, telling onCall first, so a
 * listener hears of a request before it takes effect. Notification and status bar requests go no
 * further than the listener.
 */
#include "platform/DeviceBridge.h"

#include "platform/Platform.h"

namespace tessaly {

void DesktopDeviceBridge::Share(const std::string& text) {
  Heard("Share", text);
  platform_.SetClipboard(text);
}

void DesktopDeviceBridge::OpenStorePage(const std::string& packageName) {
  Heard("OpenStorePage", packageName);
  platform_.OpenUrl("market://details?id=" + packageName);
}

void DesktopDeviceBridge::OpenMail(const std::string& mailtoUrl) {
  Heard("OpenMail", mailtoUrl);
  platform_.OpenUrl(mailtoUrl);
}

void DesktopDeviceBridge::OpenWebPage(const std::string& url) {
  Heard("OpenWebPage", url);
  platform_.OpenUrl(url);
}

bool DesktopDeviceBridge::RequestNotificationPermission() {
  Heard("RequestNotificationPermission", "");
  // Granted without asking, so callers take the same path as after a player's consent.
  return true;
}

void DesktopDeviceBridge::SetStatusBarVisible(bool visible) {
  Heard("SetStatusBarVisible", visible ? "true" : "false");
}

}  // namespace tessaly
