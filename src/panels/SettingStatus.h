#pragma once
// The rows of the settings page that Refresh redraws.

#include <cstdint>

namespace tessaly {

enum class SettingStatus : std::int32_t {
  Music = 0,
  Sound = 1,
  UnlimitedDealCard = 2,
  PlayMode1 = 3,
  PlayMode2 = 4,
  PlayMode4 = 5,
  CardBack = 6,
  Background = 7,
  CardFace = 8,
  LeftHand = 9,
  WinAnimation = 10,
  Portrait = 12,
  Landscape = 13,
  ScreenAuto = 14,
  Notification = 15,
  ShowWinnable = 16,
  BestMoveHint = 17,
};

}  // namespace tessaly
