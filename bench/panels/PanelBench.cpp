// The frame that creates a panel, beside a plain frame of the table: each panel is built from
// its template, shown, laid out and drawn in one frame on the software renderer the headless
// platform draws with, with a game on the table under it. A panel must not cost a visible
// hitch: its first frame stays under 8 ms. A table that stays the same is drawn from the
// picture the renderer keeps of it; the changing table shows the cost without that picture.

#include <benchmark/benchmark.h>

#include <functional>

#include "PanelTable.h"
#include "panels/AlertPopupPanel.h"
#include "panels/FirstGamePanel.h"
#include "panels/HomePagePanel.h"
#include "panels/LoadingPanel.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/SettingPanel.h"
#include "panels/StatisticsPanel.h"
#include "panels/StylePanel.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

PanelTable& TheGame() {
  static PanelTable game("English", "tessaly-panel-bench", [](PanelLayer& layer, const PanelStyle& style) {
    // As the game registers them: the frames of home, settings and statistics readied ahead.
    layer.RegisterTemplate(HomePagePanel::Path, [style](Node* p) { return HomePagePanel::Build(p, style); },
                           [style](Vec2 c, bool l) { return HomePagePanel::PicturesAhead(style, c, l); });
    layer.RegisterTemplate(NewGamePanel::Path, [style](Node* p) { return NewGamePanel::Build(p, style); });
    layer.RegisterTemplate(AlertPopupPanel::Path, [style](Node* p) { return AlertPopupPanel::Build(p, style); });
    layer.RegisterTemplate(LoadingPanel::Path, [style](Node* p) { return LoadingPanel::Build(p, style); });
    layer.RegisterTemplate(FirstGamePanel::Path, [style](Node* p) { return FirstGamePanel::Build(p, style); });
    layer.RegisterTemplate(SettingPanel::Path, [style](Node* p) { return SettingPanel::Build(p, style); },
                           [style](Vec2 c, bool l) { return SettingPanel::PicturesAhead(style, c, l); });
    layer.RegisterTemplate(StatisticsPanel::Path, [style](Node* p) { return StatisticsPanel::Build(p, style); },
                           [style](Vec2 c, bool l) { return StatisticsPanel::PicturesAhead(style, c, l); });
    layer.RegisterTemplate(StylePanel::Path, [style](Node* p) { return StylePanel::Build(p, style); });
  });
  return game;
}

// Moves the table's background by a fraction of a pixel and back on the next call: the frame
// then differs from the one before from its first picture on, as when the table changes in
// the very frame a panel opens, and nothing of it can come from a kept picture.
void ChangeTheTable(PanelTable& game) {
  static bool nudged = false;
  Node* background = game.GetScene().FindNode("GameBg");
  Vec3 position = background->LocalPosition();
  position.x += nudged ? -0.25f : 0.25f;
  nudged = !nudged;
  background->SetLocalPosition(position);
}

void BM_TableFrame(benchmark::State& state) {
  PanelTable& game = TheGame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);

// The table drawn picture by picture: it changes every frame.
void BM_ChangingTableFrame(benchmark::State& state) {
  PanelTable& game = TheGame();
  for (auto _ : state) {
    ChangeTheTable(game);
    game.Frame();
  }
}
BENCHMARK(BM_ChangingTableFrame)->Unit(benchmark::kMillisecond);

// Builds a panel and shows it in one frame; `gone` removes it afterwards, outside the timing.
void PanelFrame(benchmark::State& state, const std::function<Node*()>& open, const std::function<void(Node*)>& gone) {
  PanelTable& game = TheGame();
  for (auto _ : state) {
    Node* panel = open();
    game.Frame();
    state.PauseTiming();
    gone(panel);
    game.Frame();
    game.Frame();
    state.ResumeTiming();
  }
}

void DestroyNode(Node* node) {
  if (node) node->Destroy();
}

void BM_HomePanelFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &HomePagePanel::Open(PanelFromSource::NewGamePage)->GetNode(); }, DestroyNode);
}
BENCHMARK(BM_HomePanelFrame)->Unit(benchmark::kMillisecond);

void BM_NewGameSheetFrame(benchmark::State& state) {
  PanelFrame(state, [] {
    NewGamePanel* sheet = NewGamePanel::Instance();
    sheet->ShowPanel();
    return &sheet->GetNode();
  }, DestroyNode);
}
BENCHMARK(BM_NewGameSheetFrame)->Unit(benchmark::kMillisecond);

void BM_AlertFrame(benchmark::State& state) {
  PanelFrame(state, [] {
    AlertPopupPanel* alert = AlertPopupPanel::Instance();
    alert->Show(AlertDetail::EmptyDealCard);
    return &alert->GetNode();
  }, DestroyNode);
}
BENCHMARK(BM_AlertFrame)->Unit(benchmark::kMillisecond);

void BM_LoadingFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &LoadingPanel::Open()->GetNode(); }, DestroyNode);
}
BENCHMARK(BM_LoadingFrame)->Unit(benchmark::kMillisecond);

void BM_SettingsPanelFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &SettingPanel::Open(PanelFromSource::NewGamePage)->GetNode(); }, DestroyNode);
}
BENCHMARK(BM_SettingsPanelFrame)->Unit(benchmark::kMillisecond);

void BM_StatisticsPanelFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &StatisticsPanel::Open(PanelFromSource::NewGamePage)->GetNode(); }, DestroyNode);
}
BENCHMARK(BM_StatisticsPanelFrame)->Unit(benchmark::kMillisecond);

void BM_StylePanelFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &StylePanel::Open(PanelFromSource::NewGamePage)->GetNode(); }, DestroyNode);
}
BENCHMARK(BM_StylePanelFrame)->Unit(benchmark::kMillisecond);

// The worst case: the table changes in the frame the panel opens.
void BM_HomePanelOverAChangingTableFrame(benchmark::State& state) {
  PanelTable& game = TheGame();
  PanelFrame(state, [&game] {
    ChangeTheTable(game);
    return &HomePagePanel::Open(PanelFromSource::NewGamePage)->GetNode();
  }, DestroyNode);
}
BENCHMARK(BM_HomePanelOverAChangingTableFrame)->Unit(benchmark::kMillisecond);

// The kept panels are built once; later openings only show them again.
void BM_HomePanelShownAgainFrame(benchmark::State& state) {
  PanelFrame(state, [] { return &HomePagePanel::Open(PanelFromSource::NewGamePage)->GetNode(); },
             [](Node*) { HomePagePanel::Instance->HidePanel(); });
}
BENCHMARK(BM_HomePanelShownAgainFrame)->Unit(benchmark::kMillisecond);

void BM_AlertShownAgainFrame(benchmark::State& state) {
  PanelFrame(state, [] {
    AlertPopupPanel* alert = AlertPopupPanel::Instance();
    alert->Show(AlertDetail::EmptyDealCard);
    return &alert->GetNode();
  }, [](Node*) { AlertPopupPanel::Instance()->HidePanel(); });
}
BENCHMARK(BM_AlertShownAgainFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly

BENCHMARK_MAIN();
