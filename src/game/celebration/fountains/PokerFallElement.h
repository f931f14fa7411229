#pragma once
// Slides a falling card sideways at a random speed until it leaves the screen, dropping a
// still copy of itself into the trail container every 0.06 s. Its copies go with it.

#include <functional>
#include <memory>
#include <vector>

#include "scene/Component.h"

namespace tessaly {

class PokerFallElement : public Component {
 public:
  static constexpr float maxSpeed = 600;
  static constexpr float minSpeed = 50;
  float currentSpeed = 0;  // units per second, negative leftwards
  float deltaTime = 0;     // trail timer
  bool OutScreen = false;
  float screenWidth = 0;   // half the canvas width
  bool showEffect = false;
  float startDelayTime = 0;

  // speed: already signed for the side the card leaves by. copy makes a still picture of
  // the card under the trail container.
  void Init(float delay, Node* parent, float speed, float halfScreenWidth,
            std::function<Node*(Node* card, Node* parent)> copy);
  std::size_t TrailCount() const { return TempGoList.size(); }

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  std::weak_ptr<Node> parenTransform;
  std::vector<std::weak_ptr<Node>> TempGoList;
  std::function<Node*(Node*, Node*)> copy_;
};

}  // namespace tessaly
