#pragma once
// The player's settings and a few app-wide counters: mode, sound, table dressing, orientation
// lock, left-hand layout, deal switches, the thumbnail package version and the solver's
// aids on the table. One process-wide record, loaded on first use and stored under
// "APPGlobalSetting".

#include "records/XmlFieldTable.h"

#include <cstdint>

namespace tessaly {

class APPGlobalSetting {
 public:
  static constexpr const char* XmlName = "APPGlobalSetting";
  static constexpr const char* PreferenceKey = "APPGlobalSetting";

  // Stored, in stored order. The constructor leaves everything zero, as a record read back
  // from storage starts; the defaults of a new player come from CreateFresh.
  std::int32_t PlayCardMode = 0;
  bool SoundOn = false;
  std::int32_t BackCardIndex = 0;
  bool ShowWinAnimation = false;
  std::int32_t CardBackgroundIndex = 0;
  bool UnlimitedDealCard = false;
  std::int32_t ScreenDirection = 0;
  bool WinDeal = false;
  bool PlayerLeftHand = false;
  std::int32_t FaceCardIndex = 0;
  bool NotificationOn = false;
  std::int32_t NewPlayerNoAd = 0;  // not stored
  bool RateUsShow = false;
  std::int32_t AppLaunchCount = 0;
  std::int32_t PlayerWinCount = 0;
  bool RateUs = false;
  bool TimeFixed = false;
  std::int64_t UtcBaseOffset = 0;
  std::int32_t ResourceVersion = 0;
  // The table's mark that says whether the game can still be won, and the hint button
  // showing the next move of a winning line; both off for a new player.
  bool ShowWinnable = false;
  bool BestMoveHint = false;

  bool operator==(const APPGlobalSetting&) const = default;
  static const XmlFieldTable<APPGlobalSetting>& XmlFields();

  // The process-wide record, loaded (or created fresh) on first use.
  static APPGlobalSetting& Instance();
  // Forgets the loaded record so the next Instance loads again (tests, a rebound store).
  static void ResetInstance();
  // A record for a player with nothing stored.
  static APPGlobalSetting CreateFresh();
  // Settings have no tables to rebuild after loading.
  void Rebuild() {}
  // Stores the record under its key; false when nothing was stored.
  bool SaveData() const;

  // Whether the table background is a theme's (1000 and above) rather than a built-in one.
  bool HasThemeBackground() const { return CardBackgroundIndex >= 1000; }
  // The theme location of a theme background.
  std::int32_t ThemeBackgroundLocation() const { return CardBackgroundIndex % 1000; }
  // Whether the orientation lock lets the table turn to `orientation` (1-2 portrait, 3-4
  // landscape).
  bool AllowsOrientation(std::int32_t orientation) const;
};

}  // namespace tessaly
