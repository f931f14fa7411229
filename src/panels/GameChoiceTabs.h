#pragma once
// The mode and deal-kind tabs the home panel and the new-game sheet both carry, under the
// field names both use. A panel derives from it, builds the two rows with BuildTabs and marks
// the player's choices with MarkMode and MarkDeal.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "panels/GameChoices.h"

namespace tessaly {

class Node;
class Text;
struct PanelStyle;

class GameChoiceTabs {
 public:
  std::array<Node*, 3> ModeTransforms{};
  std::array<Text*, 3> ModeTexts{};
  Node* SelectImage1Transform = nullptr;
  Node* RandomTransform = nullptr;
  Node* WinDealTransform = nullptr;
  Text* RandomText = nullptr;
  Text* WinDealText = nullptr;
  Node* SelectImage3Transform = nullptr;

  struct RowPlace {
    std::vector<float> xs;
    float y = 0;
    Vec2 tabSize;
  };
  // What each tab does: the panel's button indices (1, 2 and 4 suits; random, winnable) and
  // the driver names of the tabs.
  struct Buttons {
    std::array<int, 3> modes{};
    std::array<int, 2> deals{};
    std::array<std::string, 3> modeTargets;
    std::array<std::string, 2> dealTargets;
  };

 protected:
  void BuildTabs(Node* parent, const RowPlace& modeRow, const RowPlace& dealRow, const Buttons& buttons,
                 const std::function<void(int)>& onClick, const PanelStyle& style);
  // The tab of the player's mode and deal kind (settings record) is marked.
  void MarkMode();
  void MarkDeal();

 private:
  GameChoices::Row modes_;
  GameChoices::Row deals_;
};

}  // namespace tessaly
