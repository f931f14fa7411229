#pragma once
// The vertical gaps of one column: below a face-down card, below a face-up card above the
// movable run, and below a card of the run; plus whether the column would take the run
// being carried. Ten of these, one per column, live on the game page.

namespace tessaly {

struct CardsDealSpace {
  static constexpr float DealNotShowSpace = 10;
  static constexpr float DealShowSpace = 25;
  static constexpr float DealDescendingShowSpace = 40;

  float BackDis = DealNotShowSpace;
  float AveSpace = DealShowSpace;
  float KToASpace = DealDescendingShowSpace;
  bool AllowMove = false;

  void SetDealData(float back, float ave, float ktoa) {
    BackDis = back;
    AveSpace = ave;
    KToASpace = ktoa;
  }
  void ResetDealData() { SetDealData(DealNotShowSpace, DealShowSpace, DealDescendingShowSpace); }
  // Even spacing gives every face-up card the same gap.
  bool IsEvenSpacing() const { return AveSpace == KToASpace; }
};

}  // namespace tessaly
