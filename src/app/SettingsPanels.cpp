#include "app/SettingsPanels.h"

#include "app/GameSession.h"
#include "game/table/NewGamePage.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/StatisticsPanel.h"
#include "scene/Node.h"

namespace tessaly {

void SettingsPanels::AttachTable(GameSession&, NewGamePage&, const PanelStyle& style) {
  PanelLayer& layer = *PanelLayer::Instance;
  layer.RegisterTemplate(StatisticsPanel::Path,
                         [style](Node* parent) { return StatisticsPanel::Build(parent, style); });
  layer.SetOpener("StatisticsPanel", [](PanelFromSource from) { StatisticsPanel::Open(from); });
}

void SettingsPanels::ExtendDump(nlohmann::json& dump) {
  StatisticsPanel* statistics = StatisticsPanel::Instance;
  if (statistics && statistics->GetNode().ActiveInHierarchy()) dump["statistics"] = statistics->Dump();
}

}  // namespace tessaly
