#pragma once
// One month tile of the month cups panel: the month's name, and either a lock (a month still
// to come this year) or its cup with "won / days"; the current month and last month (within
// the year) are highlighted, with "in progress" while they have no cup yet.

#include <string>

#include "records/DateTime.h"
#include "scene/Component.h"
#include "scene/Sprite.h"

namespace tessaly {

class Image;
class Node;
class Text;
struct PanelStyle;

class MonthItem : public Component {
 public:
  static constexpr float Width = 150;
  static constexpr float Height = 190;

  // The cup code of n won days in a month of `days`: 0 none, 3 first (10 days), 2 second
  // (20 days), 1 third (every day).
  static int CupProcess(int won, int days);

  static MonthItem* Build(Node* parent, int monthNumber, const PanelStyle& style);

  int MonthNumber = 0;
  std::string key;
  int totalDay = 0;
  int process = 0;
  Text* MonthTitleText = nullptr;
  Text* CupCount = nullptr;
  Image* CupIcon = nullptr;
  Node* UnLockGo = nullptr;
  Node* LockGo = nullptr;
  Node* SelectBg = nullptr;
  Node* DoingDesc = nullptr;

  // Draws the tile for the year and month of now.
  void Initialize(const DateTime& now);
  void ResetMonthInfo();
  bool Locked() const;

 private:
  Sprite cups_[4];
  int year_ = 0;
};

}  // namespace tessaly
