#include "app/StylePanels.h"

#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/StylePanel.h"
#include "scene/Node.h"

namespace tessaly {

void StylePanels::AttachTable(const PanelStyle& style) {
  PanelLayer& layer = *PanelLayer::Instance;
  layer.RegisterTemplate(StylePanel::Path, [style](Node* parent) { return StylePanel::Build(parent, style); });
  layer.SetOpener("StylePanel", [](PanelFromSource from) { StylePanel::Open(from); });
}

void StylePanels::ThemesChanged() {
  if (StylePanel::Instance) StylePanel::Instance->ThemesChanged();
}

void StylePanels::ExtendDump(nlohmann::json& dump) {
  StylePanel* panel = StylePanel::Instance;
  if (!panel || !panel->Shown()) return;
  const nlohmann::json shown = panel->Dump();
  nlohmann::json& style = dump["style"];
  for (auto it = shown.begin(); it != shown.end(); ++it) style[it.key()] = it.value();
}

}  // namespace tessaly
