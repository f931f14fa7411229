#pragma once
// Lays the panels over the game table: the panel layer and the orientation notifier, the
// panel templates drawn with the table's artwork and fonts, the message box for the table's
// alerts, the table's own back-key registration at the bottom of the stack (the back key on
// the bare table quits through the full save), and the panels' driver names and dump fields.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"

namespace tessaly {

class GameSession;
class NewGamePage;

class GamePanels {
 public:
  // Before the table: the layer, the notifier and the services the table takes from them.
  static void CreateLayer(GameSession& session);
  // Once the table exists: templates, its back-key registration and the driver's commands.
  static void AttachTable(GameSession& session, NewGamePage& page);

  // Screen pixel of a panel button by its dotted name while it is on screen.
  static std::optional<Vec2> FindTarget(const std::string& name);
  // Adds "screens", "backKeys", "popupQueue" and the message box's key to a table dump.
  static void ExtendDump(nlohmann::json& dump);
};

}  // namespace tessaly
