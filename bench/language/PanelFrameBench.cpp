// The game's own long panels over a table in play, in each language beside English: a
// steady frame (everything laid out and its texts rendered) on the software renderer the
// headless platform draws with, and how many texts such a frame renders. Texts are rendered
// once and kept, so a steady frame renders none but the table's clock once a second.

#include "PanelFrameBench.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "PanelTable.h"
#include "panels/HelpPanel.h"
#include "panels/HomePagePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "panels/RulePanel.h"
#include "panels/SettingPanel.h"
#include "panels/StatisticsPanel.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

void RegisterPanels(PanelLayer& layer, const PanelStyle& style) {
  layer.RegisterTemplate(HomePagePanel::Path, [style](Node* p) { return HomePagePanel::Build(p, style); });
  layer.RegisterTemplate(SettingPanel::Path, [style](Node* p) { return SettingPanel::Build(p, style); });
  layer.RegisterTemplate(HelpPanel::Path, [style](Node* p) { return HelpPanel::Build(p, style); });
  layer.RegisterTemplate(StatisticsPanel::Path, [style](Node* p) { return StatisticsPanel::Build(p, style); });
  layer.RegisterTemplate(RulePanel::Path, [style](Node* p) { return RulePanel::Build(p, style); });
}

// One table at a time: the benchmarks of a language run one after the other. It goes before
// the program ends (ReleasePanelTable), while the records it resets still exist.
std::unique_ptr<PanelTable> table;

PanelTable& TableIn(const std::string& language) {
  if (!table || table->language != language) {
    table.reset();
    table = std::make_unique<PanelTable>(language, "tessaly-language-panel-bench", RegisterPanels,
                                         PanelTable::Drawing::WholeCountingTexts);
  }
  return *table;
}

struct Panel {
  std::function<void()> open;
  std::function<void()> close;
};

const Panel kHome{[] { HomePagePanel::Open(PanelFromSource::NewGamePage); },
                  [] { HomePagePanel::Instance->HidePanel(); }};
const Panel kSettings{[] { SettingPanel::Open(PanelFromSource::HomePanel); },
                      [] { SettingPanel::Instance->Hide(); }};
const Panel kHelp{[] { SettingPanel::Open(PanelFromSource::HomePanel)->OnClick(SettingPanel::kHelp); },
                  [] { SettingPanel::Instance->Hide(); }};
const Panel kStatistics{[] { StatisticsPanel::Open(PanelFromSource::HomePanel); },
                        [] { StatisticsPanel::Instance->HidePanel(); }};
const Panel kRules{[] { PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RulePanel); },
                   [] { RulePanel::Instance->HidePanel(); }};

// A steady frame of the panel once its entrance is over.
void BM_PanelSteadyFrame(benchmark::State& state, const char* language, const Panel* panel) {
  PanelTable& table = TableIn(language);
  panel->open();
  table.Frames(150);
  const int before = table.TextsRendered();
  for (auto _ : state) table.Frame();
  state.counters["textsPerFrame"] =
      benchmark::Counter(table.TextsRendered() - before, benchmark::Counter::kAvgIterations);
  panel->close();
  table.Frames(60);
}

#define TESSALY_PANEL_BENCH(language)                                                                          \
  BENCHMARK_CAPTURE(BM_PanelSteadyFrame, home_##language, #language, &kHome)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(BM_PanelSteadyFrame, settings_##language, #language, &kSettings)                          \
      ->Unit(benchmark::kMillisecond);                                                                        \
  BENCHMARK_CAPTURE(BM_PanelSteadyFrame, help_##language, #language, &kHelp)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(BM_PanelSteadyFrame, statistics_##language, #language, &kStatistics)                      \
      ->Unit(benchmark::kMillisecond);                                                                        \
  BENCHMARK_CAPTURE(BM_PanelSteadyFrame, rules_##language, #language, &kRules)->Unit(benchmark::kMillisecond)

TESSALY_PANEL_BENCH(English);
TESSALY_PANEL_BENCH(French);
TESSALY_PANEL_BENCH(German);
TESSALY_PANEL_BENCH(Spanish);
TESSALY_PANEL_BENCH(Italian);
TESSALY_PANEL_BENCH(Portuguese);
TESSALY_PANEL_BENCH(Dutch);
TESSALY_PANEL_BENCH(Polish);
TESSALY_PANEL_BENCH(Russian);
TESSALY_PANEL_BENCH(Turkish);
TESSALY_PANEL_BENCH(Japanese);
TESSALY_PANEL_BENCH(Korean);
TESSALY_PANEL_BENCH(Chinese);
TESSALY_PANEL_BENCH(Traditional);
TESSALY_PANEL_BENCH(Arabic);

}  // namespace

void ReleasePanelTable() { table.reset(); }

}  // namespace tessaly
