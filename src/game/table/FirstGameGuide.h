#pragma once
// The pointer of a player's first game: it points at the queen of column 0 until she is
// moved, then at the stock until a row is dealt, with a line saying what to do. The guide
// ends after those two actions, or when the player deals before moving. Its step lives in
// the statistics record (ShowGuide, GuideIndex), so a guided game resumes with its pointer.

#include <string>

#include "scene/Vec3.h"

namespace tessaly {

class Node;
class Image;
class Text;
struct TableContext;

class FirstGameGuide {
 public:
  explicit FirstGameGuide(TableContext& context) : ctx_(context) {}

  void Build();
  // Places the pointer for the present step, or ends the guide when the step has no target.
  void GuideStep1();
  // The table was laid out again or its saved game came back: while the guide runs on a
  // dealt game, the pointer goes to its step's card where that card lies now. A table with
  // no game on it yet (the layout at start-up, before the saved game returns) leaves the
  // guide as it is.
  void Follow();
  // Shows the pointer: "guide" at position + (50, −40) pointing right, else "guide1" at
  // position − (50, 40), drawn mirrored beside a stock on the left of a landscape table.
  void SetGuidePosition(Vec3 position, bool right);
  // A picked-up run was let go; its first card decides whether the guide goes on.
  void OnSelectionReleased(int firstCardId);
  // The stock was pressed with cards enough for a row.
  void OnStockPressed();

  bool Running() const;
  bool PointerShown() const;
  Vec3 PointerPosition() const;
  // The card the pointer is on, or -1.
  int MarkedCard() const { return marked_; }

 // Takes the pointer off the table (a game without the guide).
  void Hide();

 private:
  void SetLine(const std::string& key, const std::string& fallback);
  // The line stays on the table, towards its middle: below the pointer, or beside it at a
  // landscape stock, whose counters lie below it.
  void PlaceLine(bool atStock);

  TableContext& ctx_;
  Node* pointer_ = nullptr;
  Node* hand_ = nullptr;  // the pointer's picture, shifted when drawn mirrored
  Image* picture_ = nullptr;
  Text* line_ = nullptr;
  int marked_ = -1;
};

}  // namespace tessaly
