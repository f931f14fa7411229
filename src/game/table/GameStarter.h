#pragma once
// How a game gets onto the table: a new random shuffle, a prepared deal (built-in, daily or
// winnable deals come this way), a replay, or the saved game resumed; then the opening
// deal of 54 cards and its landing. Also clears the table when no game is on it.

#include <vector>

#include "records/CardReStart.h"

namespace tessaly {

struct DealCodeGame;
struct TableContext;

class GameStarter {
 public:
  // What kind of deal a prepared game is, for its label and its statistics. Plain keeps
  // the record's winnable flag as it is.
  enum class DealKind { Plain, Winnable, Daily };

  explicit GameStarter(TableContext& context) : ctx_(context) {}

  // Starts or replays a game as the progress fields say (GameReStart, the deal list).
  void StartGame(bool showAd);
  void StartNewRandomGame(int mode);
  // A list that is not a full deal falls back to a random one of the mode.
  void StartPreparedGame(const std::vector<CardReStart>& deal, int mode, DealKind kind);
  // The deal a code names, in its mode, a winnable deal when the code says so.
  void StartCodedGame(const DealCodeGame& game);
  void ClearGame();
  // Rebuilds the table from the progress record's saved game; false (logged, table left
  // empty) when the saved game is damaged.
  bool GameDataGet();

  // The opening deal's clock: deals from a full stock, lands when the flight is over.
  void Update(float dt);

 private:
  TableContext& ctx_;
  float dealCardTime_ = 1.9f;

  void StartDealtGame();
  void StartRandomCards();
  void Init104CardsForRestart();
  void ClearAllDataLists();
  // What the solver knew or was doing belongs to the game that ends.
  void ForgetSolverWork();
  void ResumeSavedGame();
  void Deal54Cards();
  void EndOpeningDeal();
};

}  // namespace tessaly
