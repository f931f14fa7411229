#pragma once
// Wobble: every 3 s the element tips to -20 degrees and back (0.2 s each way), at its
// initial scale. DelayMin, DelayMax and ScaleTar are kept for the templates that set them;
// they do not change the wobble.

#include "scene/Component.h"
#include "scene/Sequence.h"

namespace tessaly {

class ShakeEffect : public Component {
 public:
  float DelayMax = 6;
  float DelayMin = 4;
  bool IsRotate = true;
  float ScaleInitial = 1;
  float ScaleTar = 1;
  int status = -1;  // -1 waiting to arm, 0 armed: wobble when the delay is over
  float delaytime = 0;

  // Wobbles started so far.
  int Wobbles() const { return wobbles_; }

 protected:
  void Update(float dt) override;
  void OnDestroy() override { wobble_.Kill(); }

 private:
  Sequence wobble_;
  int wobbles_ = 0;
};

}  // namespace tessaly
