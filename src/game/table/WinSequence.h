#pragma once
// What follows the last collection: the table hands the won game to the win celebration the
// application wires (services' StartWinSequence), which counts the win and shows the win
// panel. A table without one (tools, table tests) logs the win and stays masked.

namespace tessaly {

struct TableContext;

class WinSequence {
 public:
  explicit WinSequence(TableContext& context) : ctx_(context) {}

  // Runs once the table is won and masked.
  void Start();

 private:
  TableContext& ctx_;
};

}  // namespace tessaly
