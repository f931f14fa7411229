#pragma once
// Wires the win celebration to the game table and the panels: the table hands its won game
// to the celebration, the fountains play with the table's collected cards, and the win panel
// is a popup template of the panel layer. Also the driver's `style win N` and the dump's
// "winAnimation" and "winPanel", and the win of a stored table that another game replaces.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/table/NewGamePage.h"

namespace tessaly {

class AppGameData;
class AppStatisticsData;
class GameSession;
struct PanelStyle;

class GameCelebration {
 public:
  // Before the table: the table's hooks into the celebration.
  static void PrepareTable(NewGamePage::Services& services);
  // Once the table and the panel layer exist: the celebration on the table and the win
  // panel's template.
  static void AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style);
  // A won table stored during its celebration comes back to celebrate at the next start;
  // when that start plays another game instead (a deal asked for on the command line), the
  // win is counted and settled now rather than left in the statistics as a game lost.
  static void SettleReplacedWin(AppGameData& record, AppStatisticsData& statistics);
  // "winAnimation" while a fountain plays, "winPanel" while the panel shows.
  static void ExtendDump(nlohmann::json& dump);
  // `style win N`: the next fountain is number N (0 to 5).
  static std::optional<std::string> Style(const std::vector<std::string>& args);
};

}  // namespace tessaly
