#pragma once
// Where the table's card pictures come from: faces, the back, the shadow, the hint
// highlights and the column plate. The generated set serves until themed artwork is
// loaded; anything that can hand out sprites by these names can replace it.

#include "game/engine/CardSuit.h"
#include "scene/Sprite.h"

namespace tessaly {

class CardArtwork {
 public:
  virtual ~CardArtwork() = default;

  virtual Sprite Face(CardSuit suit, int number) = 0;
  virtual Sprite Back() = 0;
  virtual Sprite Shadow() = 0;
  // "cardEffect" for the first ghost of a hint, "cardEffect_empty" for the ones below it.
  virtual Sprite Highlight(bool first) = 0;
  // Background plate of a column, of the collection and of the stock.
  virtual Sprite Plate() = 0;
};

}  // namespace tessaly
