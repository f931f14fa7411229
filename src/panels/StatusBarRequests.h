#pragma once
// Counts the panels' requests to show the device's status bar: the bar is visible while
// more show requests than hide requests are outstanding. The device bridge hears only the
// changes of visibility; a desktop has no bar and leaves the bridge empty.

#include <functional>

namespace tessaly {

class StatusBarRequests {
 public:
  void Show() { Change(+1); }
  void Hide() { Change(-1); }
  bool Visible() const { return count_ > 0; }
  int Count() const { return count_; }

  std::function<void(bool visible)> onVisibilityChanged;

 private:
  void Change(int step) {
    const bool was = Visible();
    count_ += step;
    if (was != Visible() && onVisibilityChanged) onVisibilityChanged(Visible());
  }
  int count_ = 0;
};

}  // namespace tessaly
