/*
 * Update uses up the start delay, then gathers frame time and sends the card to the next point of
 * the ring each time 0.1 s has built up.
 */
#include "game/celebration/fountains/ImageMoveElement.h"

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

void ImageMoveElement::Initialize(int index, std::shared_ptr<const std::vector<Vec3>> pointlist,
                                  float delay) {
  currentIndex = index;
  totalPositionList = std::move(pointlist);
  startDelay = delay;
}

void ImageMoveElement::Update(float dt) {
  if (!totalPositionList || totalPositionList->empty()) return;
  if (startDelay > 0) {
    startDelay -= dt;
    return;
  }
  movedelay += dt;
  if (movedelay < 0.1f) return;
  movedelay = 0;
  const int count = static_cast<int>(totalPositionList->size());
  currentIndex = (currentIndex + 1) % count;
  Node& card = GetNode();
  if (currentIndex == 0) card.SetAsFirstSibling();
  TweenManager& tweens = GetScene().Tweens();
  // The previous glide also lasts 0.1 s and may still be running, so it is dropped before the new
  // one starts.
  tweens.KillTweensOf(&card);
  tweens.Move(&card, (*totalPositionList)[static_cast<std::size_t>(currentIndex)], 0.1f);
}

}  // namespace tessaly
