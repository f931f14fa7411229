#pragma once
// The table's start operations as the game panels call them: a new game of the chosen mode,
// a winnable deal, the same deal again. Winnable deals come from the deals built into the
// game ("CardData/Card<mode>/<n>") until they can be fetched.

#include <functional>

namespace tessaly {

class NewGamePage;

class GameStarts {
 public:
  // A random deal of the settings' mode: GameScoreMode := PlayCardMode, no daily game, the
  // progress record re-initialised, StartGame(true).
  static void NewGame(NewGamePage& page);
  // A winnable deal of the settings' mode; a random deal (logged) when none can be read.
  static void StartWinDealGame(NewGamePage& page, bool showAd);
  // The prepared first game ("CardData/Card1/4") with its guide; the rules are queued when
  // the player asked for them (NeedGuide).
  static void StartGuidedGame(NewGamePage& page);
  // The deal of the game on the table dealt again.
  static void RestartDeal(NewGamePage& page);

  // Replaces where winnable deals come from (the content server's download).
  static void SetWinDealStarter(std::function<void(NewGamePage&, bool showAd)> starter);
};

}  // namespace tessaly
