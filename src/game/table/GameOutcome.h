#pragma once
// How a game ends: won when every suit is collected (the win mask goes up and the win
// sequence starts), or lost when the stock is empty and no card can move (the game-over
// panel and its choices: replay the deal, a new game, or back to the table).

namespace tessaly {

struct TableContext;

class GameOutcome {
 public:
  explicit GameOutcome(TableContext& context) : ctx_(context) {}

  // True when the table is won; starts the win once.
  bool CheckIsWin();
  // Shows the game-over panel when no move is left (never while a suit waits to go).
  void RunDeadEndTest();
  void LostGame();
  bool GameOver() const { return gameOver_; }
  // A new game or an empty table: nothing has ended.
  void Reset() { gameOver_ = false; }

  void GameOverReplay();
  void GameOverNewGame();
  void GameOverContinue();

 private:
  TableContext& ctx_;
  bool gameOver_ = false;
};

}  // namespace tessaly
