#pragma once
// Pulse: the element's x and y scale swing between MinScale and MaxScale at ScaleSpeed per
// second while IsEnable is on, after an optional start delay. Cards carry one for the win
// fountains; the table's new-game button pulses with one.

#include "scene/Component.h"

namespace tessaly {

class ScaleEffect1 : public Component {
 public:
  float MaxScale = 1.05f;
  float MinScale = 0.9f;
  float ScaleSpeed = 0.2f;  // scale units per second
  int status = 1;           // 1 growing, -1 shrinking
  bool IsEnable = false;
  float delaytime = 0;      // seconds before the pulse moves

  // Sets the swing and switches the pulse on or off.
  void Initialize(float maxscale, float minscale, float speedscale, bool goenable);

 protected:
  void Update(float dt) override;
};

}  // namespace tessaly
