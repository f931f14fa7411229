#pragma once
// Lays the style family over the table: the style panel (opened from the home panel and the
// table) and the task completion popup. Registers their templates and openers, lets the
// theme catalogue refresh the theme map, and adds the panel's state to the dump's "style".

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaly {

struct PanelStyle;

class StylePanels {
 public:
  static void AttachTable(const PanelStyle& style);
  // Queues the announcement of a task just completed.
  static void ShowTaskCompletion();
  // `style unlock N`: the first N theme tasks count as completed; `style dailywins N`: N
  // daily challenges won, and the tasks asked as after a daily win (tests and screenshots).
  static std::optional<std::string> Style(const std::vector<std::string>& args);
  // The theme catalogue or the thumbnails changed.
  static void ThemesChanged();
  // Adds the style panel's page, chosen items and tiles to "style" while it shows, and
  // "taskComplete" while a task is announced.
  static void ExtendDump(nlohmann::json& dump);
};

}  // namespace tessaly
