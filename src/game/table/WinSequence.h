#pragma once
// What follows the last collection: the win celebration when the application wires one
// (services' StartWinSequence), else the table's own short win notice, which stands in for
// the win panel. Either way the win's statistics are recorded once, by RecordWin.

#include <array>
#include <string>

namespace tessaly {

class TableButton;
class TablePopup;
class Text;
struct TableContext;

class WinSequence {
 public:
  explicit WinSequence(TableContext& context) : ctx_(context) {}

  void BuildNotice();
  // Runs once the table is won and masked.
  void Start();
  // The win's statistics: the win, the final score, the mode's best values and the streak.
  void RecordWin();

  bool NoticeShown() const;
  void HideNotice();
  void Refit();
  // "win.newgame" while the notice shows.
  TableButton* Button(const std::string& name) const;

 private:
  TableContext& ctx_;
  TablePopup* winNotice_ = nullptr;
  std::array<Text*, 3> winStats_{};

  void ShowNotice();
};

}  // namespace tessaly
