/*
 * Update waits out the delay, then moves the card's x by speed and frame time and leaves y to
 * whatever else moves the card. Once the card is out it sets OutScreen and stops working.
 */
#include "game/celebration/fountains/PokerFallElement.h"

#include <cmath>

#include "scene/Node.h"

namespace tessaly {

void PokerFallElement::Init(float delay, Node* parent, float speed, float halfScreenWidth,
                            std::function<Node*(Node* card, Node* parent)> copy) {
  showEffect = true;
  parenTransform = parent->Weak();
  currentSpeed = speed;
  startDelayTime = delay;
  screenWidth = halfScreenWidth;
  copy_ = std::move(copy);
}

void PokerFallElement::Update(float dt) {
  if (OutScreen || !showEffect) return;
  startDelayTime -= dt;
  if (startDelayTime >= 0) return;
  Node& card = GetNode();
  Vec3 at = card.LocalPosition();
  // The 50 units exceed half the width of a 66-unit card, so its whole face is past the edge.
  if (std::abs(at.x) > screenWidth + 50) {
    OutScreen = true;
    return;
  }
  at.x += currentSpeed * dt;
  card.SetLocalPosition(at);
  deltaTime += dt;
  if (deltaTime < 0.06f) return;
  deltaTime = 0;
  auto parent = parenTransform.lock();
  if (!parent || !copy_) return;
  if (Node* still = copy_(&card, parent.get())) TempGoList.push_back(still->Weak());
}

void PokerFallElement::OnDestroy() {
  for (const auto& still : TempGoList) {
    // The copies are held weakly because they live under the trail container and may already have
    // gone with it.
    if (auto node = still.lock()) node->Destroy();
  }
  TempGoList.clear();
}

}  // namespace tessaly
