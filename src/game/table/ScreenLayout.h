#pragma once
// The table's arrangement for the window's shape: portrait or landscape by the window's
// sides, the reference size of both canvases, where the plates, the counters and the
// buttons stand, and then every card in its place. Runs at start and after every resize.

#include "platform/Geometry.h"

namespace tessaly {

struct TableContext;

class ScreenLayout {
 public:
  explicit ScreenLayout(TableContext& context) : ctx_(context) {}

  // Lays the whole table out for the current screen.
  void ChangeDevice();
  bool Portrait() const { return portrait_; }
  // Cards are drawn at their pictures' own size in landscape and on wide portrait canvases.
  bool UsePokerBig() const;
  // The size cards are drawn at on this screen.
  Vec2 CardSize() const;

 private:
  TableContext& ctx_;
  bool portrait_ = true;
  float floorClearance_ = 70;  // canvas units from the bottom edge to the lowest slot

  // Returns the play area's offset from the top edge.
  float PlacePortrait(bool longScreen);
  float PlaceLandscape();
};

}  // namespace tessaly
