#pragma once
// The mode and deal-kind choices of the home and new-game panels: a row of tabs with a
// marker under the chosen one; the chosen label is white, the others take the unchosen blue.

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "scene/Rgba.h"

namespace tessaly {

class Node;
class TableButton;
class Text;
struct PanelStyle;

class GameChoices {
 public:
  static constexpr Rgba ChosenColor{1, 1, 1, 1};
  static constexpr Rgba SettingPanelUnSelect{71 / 255.0f, 129 / 255.0f, 226 / 255.0f, 1};

  struct Row {
    std::vector<TableButton*> buttons;
    std::vector<Text*> labels;
    Node* marker = nullptr;
  };

  // Tabs of the given size at (x, y) for each label under parent, with their marker.
  static Row BuildRow(Node* parent, const std::string& name, const std::vector<std::string>& labels,
                      const std::vector<float>& xs, float y, Vec2 tabSize, const PanelStyle& style);
  // Puts the marker under tab `chosen` at its centre and colours the labels.
  static void Mark(Row& row, int chosen);
  // The mode's tab: 1 suit → 0, 2 → 1, 4 → 2 (one suit for any other value).
  static int ModeSlot(int playCardMode);
  static std::vector<std::string> ModeLabels();
  static std::vector<std::string> DealLabels();
};

}  // namespace tessaly
