#pragma once
// Wires the win celebration to the game table and the panels: the table hands its won game
// to the celebration, the fountains play with the table's collected cards, and the win panel
// is a popup template of the panel layer. Also the driver's `style win N` and the dump's
// "winAnimation" and "winPanel".

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/table/NewGamePage.h"

namespace tessaly {

class GameSession;
struct PanelStyle;

class GameCelebration {
 public:
  // Before the table: the table's hooks into the celebration.
  static void PrepareTable(NewGamePage::Services& services);
  // Once the table and the panel layer exist: the celebration on the table and the win
  // panel's template.
  static void AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style);
  // "winAnimation" while a fountain plays, "winPanel" while the panel shows.
  static void ExtendDump(nlohmann::json& dump);
  // `style win N`: the next fountain is number N (0 to 5).
  static std::optional<std::string> Style(const std::vector<std::string>& args);
};

}  // namespace tessaly
