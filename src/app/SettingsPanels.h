#pragma once
// Lays the settings family over the table: the settings page with its help sub-panel, the
// statistics page, the rules and rate-us popups and the share notice. Registers their
// templates and openers, hands them the platform's URL opener, share bridge and sounds, and
// adds the statistics page's figures to the dump.

#include <nlohmann/json.hpp>

namespace tessaly {

class GameSession;
class NewGamePage;
struct PanelStyle;

class SettingsPanels {
 public:
  static void AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style);
  // Adds "statistics" while the statistics page shows.
  static void ExtendDump(nlohmann::json& dump);
};

}  // namespace tessaly
