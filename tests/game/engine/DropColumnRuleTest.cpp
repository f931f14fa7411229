/*
 * Checks which column a dragged run lands in when it is let go at a given position. Columns that
 * accept the run and are within reach come first, the nearest winning. With none in reach, the
 * column under the card is chosen by position alone, and -1 means no column at all. Layout
 * supplies the column positions of each orientation, and Drop adds the position, the source and
 * the accepting columns.
 */
#include "game/engine/DropColumnRule.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tessaly {
namespace {

// Builds the ten column positions from the first one and the spacing. In portrait, column 3 is at
// -319.5 + 3 * 71 = -106.5.
DropColumnRule::Query Layout(bool portrait) {
  DropColumnRule::Query q;
  q.portrait = portrait;
  float first = portrait ? -319.5f : -580.0f;
  q.deltaX = portrait ? 71.0f : 112.0f;
  q.dealCardsX = first;
  for (int c = 0; c < 10; ++c) q.plateX[static_cast<std::size_t>(c)] = first + q.deltaX * static_cast<float>(c);
  q.checkCollectAreaY = portrait ? 450.0f : 550.0f;
  q.source = 0;
  return q;
}

int Drop(bool portrait, float x, float y, std::initializer_list<int> allowed, int source = 0) {
  auto q = Layout(portrait);
  q.x = x;
  q.y = y;
  // The tests use one x for the run and its first card, so no case here tells the two apart.
  q.firstCardX = x;
  q.source = source;
  for (int c : allowed) q.allowMove[static_cast<std::size_t>(c)] = true;
  return DropColumnRule::Choose(q);
}

TEST(DropColumnRuleTest, ChoosesTheDropColumn) {
  struct Case {
    const char* name;
    bool portrait;
    float x, y;
    std::initializer_list<int> allowed;
    int expected;
  };
  // Portrait columns sit at -319.5 + 71c, landscape ones at -580 + 112c.
  const Case cases[] = {
      {"near an accepting column", true, -106.5f + 50, 200, {3}, 3},
      {"nearest of two accepting columns", true, -120, 200, {3, 7}, 3},
      {"tie keeps the earlier column", true, -142, 200, {2, 3}, 2},
      {"landscape takes a run 70 units beside the column", false, -20 + 70, 300, {5}, 5},
      {"portrait falls back to the position 70 units beside", true, -106.5f - 70, 200, {3}, 2},
      {"fallback column is not checked for acceptance", true, 35.5f, 200, {9}, 5},
      {"just left of column 0 still gives column 0", true, -319.5f - 40, 200, {}, 0},
      {"a whole column left gives no column", true, -319.5f - 35.5f - 72, 200, {}, -1},
      {"top area right of column 3 is no column", true, 20, 451, {}, -1},
      {"top area over the left columns keeps its column", true, -248.5f, 451, {}, 1},
      {"landscape top area", false, 200, 600, {}, -1},
      {"source column is never a candidate", true, -299.5f, 200, {0, 1}, 1},
  };
  for (const Case& c : cases) {
    // The source column depends on the first letter of the case's name: an s gives column 0,
    // anything else column 8. Renaming a case can therefore change what it tests.
    EXPECT_EQ(Drop(c.portrait, c.x, c.y, c.allowed, c.name[0] == 's' ? 0 : 8), c.expected) << c.name;
  }
}

TEST(DropColumnRuleTest, PositionRuleNamesTheColumnUnderTheCard) {
  // Out of reach of every accepting column, the run lands on the column it is over, whose
  // own test then accepts or refuses it; never on a neighbour it does not touch.
  struct Case {
    const char* name;
    bool portrait;
    float x;
    std::initializer_list<int> allowed;
    int expected;
  };
  const Case cases[] = {
      {"over a refusing column, an accepting one two away", true, -106.5f, {1}, 3},
      {"just left of a refusing column's slot", true, 35.5f - 5, {4}, 5},
      {"just right of an accepting column's reach", true, -35.5f + 65, {4}, 5},
      {"landscape, left part of a refusing column", false, -20 - 30, {4}, 5},
      {"landscape, last column's right half", false, 428 + 50, {}, 9},
  };
  for (const Case& c : cases) {
    // A height of 200 is below the top area in both orientations, so x alone decides.
    EXPECT_EQ(Drop(c.portrait, c.x, 200, c.allowed, 0), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tessaly
