#pragma once
// The clockwork of the rules: continuations that run a while after a move (a suit's
// collection, the undo of one, a row's landing) unless a new game started meanwhile, the
// collections still holding input, and the pause between two undo steps. A rule step can be
// finished at once, so a save never stores a step half done.

#include <cstdint>
#include <functional>
#include <vector>

namespace tessaly {

struct TableContext;

class RuleTiming {
 public:
  static constexpr float UndoRepeatSeconds = 0.2f;

  explicit RuleTiming(TableContext& context) : ctx_(context) {}

  // Runs fn after the wait (game or real seconds) unless a new game started meanwhile.
  void After(float seconds, bool realTime, std::function<void()> fn);
  // The same for a step of the rules, which FinishPendingSteps may run early.
  void AfterRuleStep(float seconds, bool realTime, std::function<void()> fn);
  // Runs every waiting rule step now, soonest first, and the steps they start in turn.
  void FinishPendingSteps();
  // A new game: pending continuations lapse and no collection holds input.
  void NewGame();

  // A collection holds input for its 1.1 s; Release returns the holds still running.
  void HoldForCollection() { ++collectionHolds_; }
  int ReleaseCollectionHold() { return --collectionHolds_; }
  int CollectionHolds() const { return collectionHolds_; }
  // A rule step is still waiting to run.
  bool StepsPending() const { return !pending_.empty(); }

  void Tick(float dt) { popStepTime_ -= dt; }
  // True (and the pause starts again) when the last undo is long enough ago.
  bool TakeUndoTurn();
  // The pause since the last undo is over.
  bool UndoTurnReady() const { return popStepTime_ <= 0; }

 private:
  TableContext& ctx_;
  unsigned generation_ = 0;
  int collectionHolds_ = 0;  // collections whose 1.1 s input hold is still running
  float popStepTime_ = UndoRepeatSeconds;

  struct PendingStep {
    std::uint64_t id;
    bool realTime;
    double due;  // on the clock it waits on
    std::function<void()> fn;
  };
  std::vector<PendingStep> pending_;
  std::uint64_t nextStep_ = 0;

  double Now(bool realTime) const;
  // Takes the step out of the waiting list; nothing when it already ran.
  std::function<void()> Take(std::uint64_t id);
};

}  // namespace tessaly
