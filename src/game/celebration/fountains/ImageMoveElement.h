#pragma once
// Walks a card round a shared ring of points: after startDelay, one point every 0.1 s,
// gliding there in 0.1 s; on wrapping round it goes behind the other cards of its container.

#include <memory>
#include <vector>

#include "scene/Component.h"
#include "scene/Vec3.h"

namespace tessaly {

class ImageMoveElement : public Component {
 public:
  int currentIndex = 0;  // the point the card is heading for
  float movedelay = 0;
  float startDelay = 0;

  void Initialize(int index, std::shared_ptr<const std::vector<Vec3>> pointlist, float delay);

 protected:
  void Update(float dt) override;

 private:
  std::shared_ptr<const std::vector<Vec3>> totalPositionList;  // world positions
};

}  // namespace tessaly
