#pragma once
// Alpha and touch switch for a whole subtree, so a panel can fade or stop taking touches as
// one. Alphas of nested groups multiply.

#include "scene/Component.h"

namespace tessaly {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False: nothing in the subtree is hit by touches (touches go to what lies below).
  bool blocksRaycasts = true;
};

}  // namespace tessaly
