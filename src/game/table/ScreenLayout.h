#pragma once
// The table's arrangement for the window's shape: portrait or landscape (by the orientation
// notifier when there is one, else by the window's sides), long and pad screens, the
// player's hand, the reference size of both canvases, where the plates, the counters and the
// buttons stand, and then every card in its place. Runs at start and after every change.

#include "platform/Geometry.h"

namespace tessaly {

struct TableContext;

class ScreenLayout {
 public:
  explicit ScreenLayout(TableContext& context) : ctx_(context) {}

  // Lays the whole table out for the current screen.
  void ChangeDevice();
  bool Portrait() const { return portrait_; }
  // The orientation the next layout takes: the notifier's while rotation is locked, else the
  // screen's shape.
  bool PortraitNow() const;
  // Cards are drawn at their pictures' own size in landscape and on wide portrait canvases.
  bool UsePokerBig() const;
  // The size cards are drawn at on this screen.
  Vec2 CardSize() const;
  bool LongScreen() const { return longScreen_; }
  bool IpadScreen() const { return padScreen_; }
  bool LeftHand() const { return leftHand_; }

  // Longer side over shorter side above 1.9 (a long phone) / below 1.7 (a tablet).
  static bool IsLongScreen(SizeI screen);
  static bool IsPadScreen(SizeI screen);

 private:
  TableContext& ctx_;
  bool portrait_ = true;
  bool longScreen_ = false;
  bool padScreen_ = false;
  bool leftHand_ = false;
  float floorClearance_ = 70;  // canvas units from the bottom edge to the lowest slot

  static float ScreenRatio(SizeI screen);
  // Left-handed: the collection, the stock and the buttons (in landscape also the columns
  // and the counters) change sides.
  void MirrorForLeftHand();
  // Returns the play area's offset from the top edge.
  float PlacePortrait(bool longScreen);
  float PlaceLandscape();
};

}  // namespace tessaly
