#pragma once
// The hint button: searches the table for moves and shows them one after another as glowing
// ghosts of the cards gliding to where they could go, with "Hint n of m" above the table.
// A touch anywhere stops the show.

#include <string>
#include <vector>

#include "game/engine/HintCardObj.h"
#include "scene/Vec3.h"

namespace tessaly {

class Node;
struct TableContext;

class HintPlayer {
 public:
  explicit HintPlayer(TableContext& context) : ctx_(context) {}

  void OnHintRelease();
  // The usual search and show (the best-move hint falls back on it).
  void HintCheck();
  // Shows one hint with its own line instead of "Hint n of m" (the best move).
  void ShowOne(const HintCardObj& hint, const std::string& line);
  // A line of its own above the table until the next hint or undo (the best-move hint's news).
  void SetHintLine(const std::string& line);
  // Steps the show on: a new hint every 1.25 s until the list is through.
  void Update(float dt);
  void StopHints();
  // Takes the ghosts off the table (a new game).
  void ClearGhosts();
  // The undo button clears a finished show's line.
  void ClearHintLine();

  const std::vector<HintCardObj>& HintCheckList() const { return hintCheckList_; }
  bool ShowingHints() const { return showHint_; }
  const std::string& HintLine() const { return hintLine_; }

 private:
  TableContext& ctx_;
  std::vector<HintCardObj> hintCheckList_;
  int currentHintinfo_ = -1;
  bool showHint_ = false;
  float hintCheckDelay_ = 2;
  std::string hintLine_;
  std::string ownLine_;  // the line of a hint shown alone

  void ShowHint(const HintCardObj& hint);
  void ShowStockHint();
  void ShowEmptyColumnHint(int column);
  Node* MakeGhost(int cardId, Vec3 position, bool first);
};

}  // namespace tessaly
