#pragma once
// The hint button in best-move mode: it shows the next action of a winning line from the
// table on screen, with the usual ghost cards. While the solver looks for a line the hint
// line says so; when no line is known within the budget it says that instead and, a moment
// later, shows the usual hints.

#include <string>

namespace tessaly {

struct TableContext;

class BestMoveHint {
 public:
  static constexpr float kNewsSeconds = 1.5f;

  explicit BestMoveHint(TableContext& context) : ctx_(context) {}

  void Request();
  void Update();
  // A new game, a touch or a move: the request lapses.
  void Stop();
  bool Waiting() const { return waiting_; }

 private:
  TableContext& ctx_;
  bool waiting_ = false;
  std::string identity_;  // the position the request is for, once settled

  void Answer();
};

}  // namespace tessaly
