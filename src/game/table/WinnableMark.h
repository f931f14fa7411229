#pragma once
// The still-winnable mark beside the counters: a green tick while the game can be won, a red
// cross once the solver has shown it cannot, a grey question mark when the budget ran out
// first, pulsing while a search runs. Shown only while the player has it switched on.

namespace tessaly {

class Image;
class Node;
struct TableContext;

class WinnableMark {
 public:
  explicit WinnableMark(TableContext& context) : ctx_(context) {}

  void Build();
  // Portrait: at the end of the counters' strip (the left end for the left hand).
  // Landscape: at the right of the counters card's top row.
  void Layout(bool portrait, bool leftHand, float stripWidth);
  void Update();
  bool Shown() const;

 private:
  TableContext& ctx_;
  Node* mark_ = nullptr;
  Image* image_ = nullptr;
  int shownState_ = -1;

  void ShowState(int state);
};

}  // namespace tessaly
