#pragma once
// The phone services the game asks for now and then: the share sheet, the store page, mail to
// support, web pages, notification permission and the status bar. On the desktop a share goes
// to the clipboard, pages and mail go through the URL opener, notifications are granted (none
// is shown) and there is no status bar to show.

#include <functional>
#include <string>

namespace tessaly {

class Platform;

class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;
  virtual void Share(const std::string& text) = 0;
  virtual void OpenStorePage(const std::string& packageName) = 0;
  virtual void OpenMail(const std::string& mailtoUrl) = 0;
  virtual void OpenWebPage(const std::string& url) = 0;
  virtual bool RequestNotificationPermission() = 0;
  virtual void SetStatusBarVisible(bool visible) = 0;
};

class DesktopDeviceBridge final : public DeviceBridge {
 public:
  explicit DesktopDeviceBridge(Platform& platform) : platform_(platform) {}

  void Share(const std::string& text) override;
  // "market://details?id=" and the package.
  void OpenStorePage(const std::string& packageName) override;
  void OpenMail(const std::string& mailtoUrl) override;
  void OpenWebPage(const std::string& url) override;
  bool RequestNotificationPermission() override;
  void SetStatusBarVisible(bool visible) override;

  // Hears every call by name with its argument (the headless platform records them).
  std::function<void(const std::string& call, const std::string& argument)> onCall;

 private:
  void Heard(const std::string& call, const std::string& argument) {
    if (onCall) onCall(call, argument);
  }
  Platform& platform_;
};

}  // namespace tessaly
