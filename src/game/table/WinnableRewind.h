#pragma once
// "Rewind to the last winnable position": offered on the game-over panel and, with the
// still-winnable mark on, on the table once the mark turns to not winnable. The solver finds
// the latest position on the undo list it shows winnable; the table then goes back to it
// one undo at a time, with the undo button's own animations and scores. A touch on the
// table stops the rewind where it is.

#include <string>

namespace tessaly {

class TableButton;
struct TableContext;
namespace winnable {
struct LatestWinnableResult;
}

class WinnableRewind {
  enum class Phase { Idle, WaitingToSearch, Searching, Rewinding };

 public:
  static constexpr float kNewsSeconds = 3;

  explicit WinnableRewind(TableContext& context) : ctx_(context) {}

  void Build();
  // Portrait: above the game-kind label; landscape: low over the middle of the columns.
  void Layout(bool portrait);
  void Update();
  void Start();
  // A new game: nothing to rewind.
  void Reset();

  // Looking for the target, and going back to it.
  bool Searching() const { return phase_ == Phase::WaitingToSearch || phase_ == Phase::Searching; }
  bool Rewinding() const { return phase_ == Phase::Rewinding; }
  // "offered", "searching", "rewinding", or empty.
  std::string PhaseText() const;
  // "rewind" while the table offer shows.
  TableButton* Button(const std::string& name) const;

 private:
  TableContext& ctx_;
  TableButton* offer_ = nullptr;
  Phase phase_ = Phase::Idle;
  int presses_ = 0;        // undo presses still to make
  bool fromLostGame_ = false;  // started from the game-over panel
  std::string identity_;   // the table the search started from
  std::string answered_;   // the table the last search found nothing better for

  void ShowOffer(bool show);
  // The table offer follows the mark: shown while it says not winnable, there is something to
  // take back and no panel is up.
  void RefreshOffer();
  void BeginSearch();
  void OnFound(const winnable::LatestWinnableResult& result);
  void StepBack();
  void Finish(const std::string& news);
};

}  // namespace tessaly
