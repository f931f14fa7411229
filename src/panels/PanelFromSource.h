#pragma once
// Where a panel was opened from; the opener sets it just after opening the panel.

#include <cstdint>

namespace tessaly {

enum class PanelFromSource : std::int32_t {
  None = 0,
  NewGamePage = 1,
  SettingPanel = 2,
  HomePanel = 3,
};

}  // namespace tessaly
