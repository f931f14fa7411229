/*
 * Registers the style and task completion panels with the PanelLayer, and afterwards passes
 * requests on to whichever panel or manager exists at that moment. AttachTable needs the
 * PanelLayer to be there already; the other calls check for the panels and managers they use. The
 * `style` command writes straight into the shared statistics and then has an existing style panel
 * refresh itself.
 */
#include "app/StylePanels.h"

#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "panels/StylePanel.h"
#include "panels/TaskCompletePanel.h"
#include "online/WorldmapManager.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {

void StylePanels::AttachTable(const PanelStyle& style) {
  PanelLayer& layer = *PanelLayer::Instance;
  layer.RegisterTemplate(StylePanel::Path, [style](Node* parent) { return StylePanel::Build(parent, style); });
  layer.SetOpener("StylePanel", [](PanelFromSource from) { StylePanel::Open(from); });
  layer.RegisterTemplate(TaskCompletePanel::Path,
                         [style](Node* parent) { return TaskCompletePanel::Build(parent, style); });
}

void StylePanels::ShowTaskCompletion() {
  if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::TaskCompletePanel);
}

std::optional<std::string> StylePanels::Style(const std::vector<std::string>& args) {
  const std::string& count = args.size() == 2 ? args[1] : std::string();
  // A wrong number of words leaves count empty and ends here, so args[0] is read only when there
  // are two words. Digits alone rule out "-1", and four of them at most keep stoi in range, up to
  // 9999.
  if (count.empty() || count.size() > 4 || count.find_first_not_of("0123456789") != std::string::npos)
    return "usage: style unlock|dailywins N (N from 0)";
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  if (args[0] == "dailywins") {
    statistics.DailyGameCount = std::stoi(count);
    // The count is stored first, so the task update works from the new number.
    if (WorldmapManager::Instance) WorldmapManager::Instance->UpdateTaskProcess(TaskType::DailyGame);
  } else {
    statistics.TaskCurrentIndex = std::stoi(count);
  }
  ThemesChanged();
  return std::nullopt;
}

void StylePanels::ThemesChanged() {
  if (StylePanel::Instance) StylePanel::Instance->ThemesChanged();
}

void StylePanels::ExtendDump(nlohmann::json& dump) {
  // Written before the early return below, as a task can be announced while the style panel is
  // hidden.
  if (TaskCompletePanel* task = TaskCompletePanel::Instance) dump["taskComplete"] = task->Dump();
  StylePanel* panel = StylePanel::Instance;
  if (!panel || !panel->Shown()) return;
  const nlohmann::json shown = panel->Dump();
  nlohmann::json& style = dump["style"];
  // Copied key by key, so fields already in "style" stay unless the panel has one of the same
  // name.
  for (auto it = shown.begin(); it != shown.end(); ++it) style[it.key()] = it.value();
}

}  // namespace tessaly
