#pragma once
// The desktop's share sheet: the shared text goes to the clipboard and the share reports
// success at once. Since nothing is left waiting for a report, pausing the game has no share
// to settle, unlike a phone's share sheet.

#include <functional>
#include <string>
#include <utility>

namespace tessaly {

class Platform;

class ShareBridge {
 public:
  using Report = std::function<void(const std::string& result)>;

  explicit ShareBridge(Platform& platform) : platform_(platform) {}

  // Called with the result of each successful share.
  void SetOnSuccess(Report onSuccess) { onSuccess_ = std::move(onSuccess); }
  // Puts text on the clipboard and reports the share as done.
  void Share(const std::string& text);

 private:
  Platform& platform_;
  Report onSuccess_;
};

}  // namespace tessaly
