#pragma once
// What the game table needs from the application around it: the renderer and font, the
// sound and message hooks, the records it plays on, and the openers later screens fill in.
// Every member may stay empty; the table then uses its own fallback, named with the member.

#include <functional>
#include <memory>
#include <string>

#include "game/engine/Deck.h"
#include "game/table/CardArtwork.h"
#include "platform/Renderer.h"

namespace tessaly {

class APPGlobalSetting;
class AppGameData;
class AppStatisticsData;

struct TableServices {
  Renderer* renderer = nullptr;
  // Every label's font; 0: the game's title and text fonts from the bound resources, or
  // the system's DejaVu Sans when those are missing.
  FontId font = 0;
  // Sound effects by name ("putcard", "collect" ...); may be empty.
  std::function<void(const std::string&)> PlayOneShot;
  // Shows the message box keyed "Alert.<name>"; empty: the page's own box.
  std::function<void(const std::string& key)> ShowAlert;
  // Starts the win celebration, which then records the win's statistics; empty: the win is
  // only logged.
  std::function<void()> StartWinSequence;
  // The table is about to lose its cards (a new game, a cleared or resumed table): whatever
  // still plays with them lets go first.
  std::function<void()> OnTableCleared;
  // Opens the new-game sheet from the table's new-game button; empty: the button starts a
  // new random game of the player's mode at once.
  std::function<void()> OpenNewGameSheet;
  // Opens the home panel from the table's home button; empty: the button does nothing.
  std::function<void()> OpenHomePanel;
  // Open the settings panel and the style panel (all its pages) from the top bar's buttons;
  // empty: the button only logs that it has nothing to open.
  std::function<void()> OpenSettingPanel;
  std::function<void()> OpenStylePanel;
  // Puts a table panel's back-key handler on top of the back-key stack under its name, and
  // takes it off again; empty: the table's panels take no back key.
  std::function<void(const std::string& name, std::function<void()> onBack)> RegisterBackKey;
  std::function<void(const std::string& name)> UnRegisterBackKey;
  // Where the pictures come from; empty: the resources bound to ResourcesHelper, or the
  // generated stand-ins when those are missing.
  std::shared_ptr<CardArtwork> artwork;
  // Downloaded themes: whether the package of a theme location is on the device, and a
  // picture ("vertical", "horizontal") from it. Empty: no downloaded theme is ever ready.
  std::function<bool(int location)> ThemeResourceReady;
  std::function<TablePicture(int location, const std::string& spriteName)> LoadThemePicture;
  Deck::RandomInt random;  // empty: a device-seeded generator
  // Seconds of a simulated clock that runs ahead of real time (headless runs): the solver's
  // answers are then handed over no sooner, in table time, than they took. Empty: real time.
  std::function<double()> SimulatedClock;
  // The records the table plays on; empty: the application's own records.
  AppGameData* progress = nullptr;
  APPGlobalSetting* settings = nullptr;
  AppStatisticsData* statistics = nullptr;
};

}  // namespace tessaly
