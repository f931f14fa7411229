#pragma once
// The elements of the daily challenge calendar and where they stand in each orientation:
// the title bar with help and close, the total of crowns with the month cups button, the
// month body (arrows, month title, weekday heads, the 31 day cells), the month's progress
// block (crown, bar, count, cup) and the selected day's block with the play button, plus
// the large crown of the crown sequence. Behaviour lives in DailyChallengePanel.

#include <array>

#include "platform/Geometry.h"
#include "scene/Sprite.h"

namespace tessaly {

class DailyChallengeItem;
class Image;
class Node;
class TableButton;
class Text;
struct PanelStyle;

struct DailyCalendarView {
  // x of the seven weekday columns, Sunday first; rows stand 71 units apart.
  static constexpr std::array<float, 7> itemX{-294, -195, -97, 0, 97, 195, 293};
  static constexpr float RowStep = 71;
  // Where the first row of cells stands in the month body.
  static constexpr float FirstRowY = 118;
  static constexpr float BarWidthPortrait = 420;

  // Builds every element under the panel's node.
  static DailyCalendarView Build(Node* panel, const PanelStyle& style);
  // Places the blocks for the orientation; a long portrait screen (screen size in canvas
  // units) spreads them a little, a narrow landscape one closes them up.
  void Layout(bool landscape, Vec2 screen);
  // The bar's fill, 0 to 1.
  void SetFill(float amount);
  // The selected day's crown: coloured when won, gray when not.
  void SetSmallCrown(bool won);
  float Fill() const { return fill; }

  Node* TopbgRectTransform = nullptr;
  TableButton* BtnClose = nullptr;
  TableButton* BtnHelp = nullptr;
  Node* TotalRow = nullptr;
  Text* TotalCrownText = nullptr;
  TableButton* BtnCups = nullptr;

  Node* Panel = nullptr;  // the month body
  TableButton* BtnLeft = nullptr;
  TableButton* BtnRight = nullptr;
  Text* MonthTitle = nullptr;
  std::array<Text*, 7> weekDays{};
  Node* Grid = nullptr;
  std::array<DailyChallengeItem*, 31> DailyChallengeItemList{};

  Node* ProcessRect = nullptr;
  Node* ProcessCrownTran = nullptr;
  Node* ProcessBar = nullptr;
  Node* ProcessFillImg = nullptr;
  Text* CrownCount = nullptr;
  TableButton* BtnCupTips = nullptr;
  Text* GoldCupCount = nullptr;

  Node* Bottom = nullptr;
  Image* SmallCrownImage = nullptr;
  Sprite SmallCrownWon;
  Sprite SmallCrownNotWon;
  Text* ChosenDateText = nullptr;
  Text* DateText = nullptr;
  TableButton* BtnPlay = nullptr;

  Node* CrownTransform = nullptr;
  Image* CrownImage = nullptr;
  // The large crown of a day won on its own date, and of one won later.
  Sprite CrownOnTheDay;
  Sprite CrownLater;

 private:
  void LayoutProgress(float width);
  float fill = 0;
  float barWidth = BarWidthPortrait;
};

}  // namespace tessaly
