#pragma once
// Taking moves back: the undo button's step (a move, a row deal or a collection, and after
// a collection the step that completed it) with its score, and whether the button is usable.

namespace tessaly {

struct UserStep;
struct TableContext;

class UndoSteps {
 public:
  explicit UndoSteps(TableContext& context) : ctx_(context) {}

  // The undo button released (or held: it repeats).
  void OnPopStepRelease();
  void ShowPopStep(bool show);
  // The button becomes usable once there is a step to take back.
  void EnableUndoIfNeeded();

 private:
  TableContext& ctx_;

  void UndoUserStep(const UserStep& step);
  void UndoRowDeal(const UserStep& step);
  // The 0.9 s step after a collection is undone: takes back what completed the suit.
  void UndoCompletingStep();
};

}  // namespace tessaly
