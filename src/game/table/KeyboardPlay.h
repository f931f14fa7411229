#pragma once
// Playing the table from the keyboard. The arrow keys move a focus between the columns (left
// and right, in the order they stand on screen) and along the focused column's movable run
// (up takes one more card of it, down one fewer). Enter or Space picks the focused cards up;
// pressed again on another column it drops them there, on the same column it taps them, as a
// tap would. Escape puts a picked-up run back. D deals a row, Z, Ctrl+Z and Backspace undo, H
// shows a hint, N opens the new-game choice, F11 switches full screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scene/Component.h"

namespace tessaly {

class FocusRing;
class NewGamePage;
struct PlatformEvent;

class KeyboardPlay : public Component {
 public:
  struct Hooks {
    // True while something above the table (a panel, a message box) takes the keys.
    std::function<bool()> keysTakenElsewhere;
    std::function<void()> toggleFullScreen;
  };

  KeyboardPlay(NewGamePage& page, Hooks hooks);
  ~KeyboardPlay() override;

  static KeyboardPlay* Instance;

  // Handles one key (Z undoes with Ctrl or without, so no key needs the modifiers); true when
  // the table used it.
  bool OnKey(const std::string& key);
  // Escape: puts a picked-up run back; false when nothing was picked up (the back key goes on).
  bool PutBackPick();

  int FocusColumn() const { return column_; }
  // Cards of the focused column's run the focus takes (1: the exposed card).
  int FocusDepth() const { return depth_; }
  // The column a picked-up run comes from, or nothing.
  std::optional<int> PickedColumn() const;
  int PickedCount() const { return pickedCount_; }
  bool FocusShown() const;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  bool PlayKey(const std::string& key);
  void MoveAcross(int step);
  void MoveAlong(int step);
  void Activate();
  // Cards the focus may take on column: its movable run, at least 1 for the empty slot.
  int MovableCount(int column) const;
  void Refresh();
  void SurroundRun(FocusRing& ring, int column, int count, float margin) const;

  NewGamePage& page_;
  Hooks hooks_;
  std::unique_ptr<FocusRing> focus_;
  std::unique_ptr<FocusRing> picked_;
  int column_ = 0;
  int depth_ = 1;
  int pickedColumn_ = -1;
  int pickedCount_ = 0;
  bool used_ = false;
  int keyConnection_ = 0;
};

}  // namespace tessaly
