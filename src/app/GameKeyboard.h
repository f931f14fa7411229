#pragma once
// Wires keyboard play to the table: the keys go to the table while no panel is over it, F11
// switches full screen (not into a shape the orientation lock forbids), and the back key
// first puts a picked-up run back.

#include <nlohmann/json_fwd.hpp>

namespace tessaly {

class GameSession;
class NewGamePage;

struct GameKeyboard {
  static void AttachTable(GameSession& session, NewGamePage& page);
  // The driver dump's "keyboard": the focused column and depth, the picked-up run, whether
  // the focus is drawn.
  static void ExtendDump(nlohmann::json& dump);
};

}  // namespace tessaly
