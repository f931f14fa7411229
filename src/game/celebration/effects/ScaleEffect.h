#pragma once
// Entrance pop: the element starts at InitScale and grows to TargetScale in StayTime with
// UseEase, on real time, when it first starts and whenever StartShowEffect is called.

#include "scene/Component.h"
#include "scene/Ease.h"
#include "scene/Tween.h"

namespace tessaly {

class ScaleEffect : public Component {
 public:
  float InitScale = 0;
  float StayTime = 0.5f;
  float TargetScale = 1;
  Ease UseEase = Ease::OutBack;

  void StartShowEffect();
  bool Showing() const { return pop_.IsActive(); }

 protected:
  void Start() override { StartShowEffect(); }
  void OnDestroy() override { pop_.Kill(); }

 private:
  Tween pop_;
};

}  // namespace tessaly
