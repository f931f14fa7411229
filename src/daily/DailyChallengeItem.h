#pragma once
// One day cell of the daily challenge calendar: the day's number on a plate, or, once the
// day is won, the crown the crown sequence brought (gold when won on its own date, silver
// when won later); faded and closed for a day still to come; coloured while selected.

#include <functional>

#include "scene/Component.h"
#include "scene/Rgba.h"

namespace tessaly {

class Image;
class Node;
class Text;
struct PanelStyle;

class DailyChallengeItem : public Component {
 public:
  static constexpr float Width = 78;
  static constexpr float Height = 62;
  // Selected plate of a day not won yet, and of a day won.
  static constexpr Rgba status0{75 / 255.0f, 184 / 255.0f, 39 / 255.0f, 1};
  static constexpr Rgba statusNo0{152 / 255.0f, 30 / 255.0f, 37 / 255.0f, 1};
  // Number of a day that cannot be played yet, and of a playable day.
  static constexpr Rgba UnreachColor{108 / 255.0f, 108 / 255.0f, 108 / 255.0f, 71 / 255.0f};
  static constexpr Rgba PlayableTextColor{108 / 255.0f, 108 / 255.0f, 108 / 255.0f, 1};

  // A cell showing dateNumber (1 to 31) under parent; a press calls onChoose.
  static DailyChallengeItem* Build(Node* parent, int dateNumber, const PanelStyle& style);

  int DateNumber = 0;
  // The day table value drawn: 0 not won, 1 won on its date, 2 won later.
  int completeStatus = 0;
  // 1 when the day can be played.
  int reachTime = 0;
  bool PlayerChooseItem = false;
  Image* NumberBg = nullptr;
  Node* NumberTextGo = nullptr;
  Text* numberText = nullptr;
  Node* CompleteIcon1 = nullptr;
  Node* CompleteIcon2 = nullptr;
  std::function<void(int day)> onChoose;

  // Back to the plain look: white number hidden, white plate, no crown.
  void InitializeStatus();
  // Draws the cell playable (reachtime 1) with the day table value, or not playable.
  void Initialize(int reachtime, int complete);
  void PlayerChoose();
  // Leaves the selection and shows the cell's own look again.
  void UnPlayerChoose();
  bool Pressable() const { return reachTime == 1; }

 private:
  void OnPress();
};

}  // namespace tessaly
