#pragma once
// Breathing fade of an image: white, fading from MaxValue to MinValue in StayTime over and
// over (back and forth with IsYoyo). StartBreathe(false) leaves it white and fully clear.

#include "scene/Component.h"
#include "scene/Tween.h"

namespace tessaly {

class Image;

class BreathEffect : public Component {
 public:
  Image* CurImage = nullptr;  // empty: the node's own image
  float MaxValue = 1;
  float MinValue = 0;
  float StayTime = 1;
  bool IsYoyo = false;

  // Acts only when `show` differs from the present state.
  void StartBreathe(bool show);
  bool Breathing() const { return breathing; }

 protected:
  void Start() override;
  void OnDestroy() override { fade_.Kill(); }

 private:
  bool breathing = false;
  Tween fade_;
  Image* Target();
};

}  // namespace tessaly
