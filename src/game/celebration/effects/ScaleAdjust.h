#pragma once
// Scale nudge: after SetScaleToScale the element is drawn one frame at 1 % over InitScale and
// then back at InitScale, so a card that has just landed gives a tiny settle.

#include "scene/Component.h"

namespace tessaly {

class ScaleAdjust : public Component {
 public:
  float InitScale = 1;
  int totalupdate = 2;  // 0 grow next frame, 1 back next frame, 2 idle

  void SetScaleToScale() { totalupdate = 0; }

 protected:
  void Update(float dt) override;
};

}  // namespace tessaly
