#pragma once
// Which column a released run lands on, from where the pressed card is drawn. The nearest
// accepting column wins when the run is close enough to it; otherwise the column whose slot
// is nearest the card, which the move itself then accepts or refuses. Both orientations
// measure from column 0's plate, so a run released over a column that refuses it never
// lands on a neighbour instead.

#include <array>

namespace tessaly {

class DropColumnRule {
 public:
  struct Query {
    bool portrait = true;
    float x = 0;                  // pressed card, table coordinates
    float y = 0;
    float firstCardX = 0;         // first selected card's x
    int source = -1;
    std::array<bool, 10> allowMove{};
    float dealCardsX = 0;         // slot of column 0's bottom card
    float deltaX = 100;           // distance between columns
    std::array<float, 10> plateX{};  // column plates
    float checkCollectAreaY = 130;
  };

  // The destination column, or a value outside 0 to 9 for none.
  static int Choose(const Query& query);
};

}  // namespace tessaly
