#include "game/engine/DropColumnRule.h"

#include <cmath>

namespace tessaly {

int DropColumnRule::Choose(const Query& q) {
  int xi = static_cast<int>(q.x);  // truncation towards zero
  int yi = static_cast<int>(q.y);
  int candidate = -1;
  float best = 0;
  for (int c = 0; c < 10; ++c) {
    if (c == q.source || !q.allowMove[static_cast<std::size_t>(c)]) continue;
    float columnX = q.portrait ? q.dealCardsX + static_cast<float>(c) * q.deltaX
                               : q.plateX[static_cast<std::size_t>(c)];
    float distance = std::fabs(static_cast<float>(xi) - columnX);
    if (candidate < 0 || distance < best) {
      candidate = c;
      best = distance;
    }
  }
  float reach = q.portrait ? 60.0f : 80.0f;
  if (candidate >= 0 &&
      std::fabs(q.firstCardX - (q.dealCardsX + static_cast<float>(candidate) * q.deltaX)) <=
          reach) {
    return candidate;
  }
  // Measured from the left edge of column 0's share of the row, so the column named is the
  // one whose slot is nearest: a card a little left of a refusing column's slot must not
  // fall onto the accepting column beside it, which it does not even touch.
  float reference = std::fabs(q.plateX[0]) + q.deltaX / 2;
  int destination = q.deltaX != 0 ? static_cast<int>((q.x + reference) / q.deltaX) : -1;
  if (static_cast<float>(yi) > q.checkCollectAreaY && destination >= 4) destination = -1;
  return destination;
}

}  // namespace tessaly
