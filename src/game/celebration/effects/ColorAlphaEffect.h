#pragma once
// Alpha pulse of an image: its alpha swings between MinScale and MaxScale at ScaleSpeed
// per second, keeping the image's own colour.

#include "scene/Component.h"
#include "scene/Rgba.h"

namespace tessaly {

class Image;

class ColorAlphaEffect : public Component {
 public:
  Image* TargetImage = nullptr;  // empty: the node's own image
  int status = 1;                // 1 brightening, -1 fading
  float delaytime = 0;
  float MaxScale = 1.05f;
  float MinScale = 0.9f;
  float ScaleSpeed = 0.2f;       // alpha per second

  // Records the image's colour the first time, sets the swing and switches the component.
  void Initialize(float maxScale, float minScale, float speedScale, bool enable);

 protected:
  void Start() override { RecordColor(); }
  void Update(float dt) override;

 private:
  Rgba originColor;
  bool initialize = false;
  Image* Target();
  void RecordColor();
};

}  // namespace tessaly
