// Whole games on the headless table at full speed, and the cost of one frame with every
// card on the table next to a frame of an empty scene.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "game/table/NewGamePage.h"
#include "platform/PlatformFactory.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Every step advances the scene by the same time however long it took to compute, so games unfold
// alike on slow and fast machines.
constexpr double kFrame = 1.0 / 60.0;

// A page in a scene that is only stepped, never drawn. One generator with a fixed seed feeds both
// the page's random service and the random player, so adding or removing a draw in either changes
// every later game.
struct Table {
  Table() {
    PlatformOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "tessaly-game-bench";
    std::filesystem::create_directories(*options.dataDir);
    std::string error;
    platform = CreateHeadlessPlatform(options, error);
    scene = std::make_unique<Scene>();
    scene->SetScreenSize({450, 800});
    NewGamePage::Services services;
    services.renderer = &platform->GetRenderer();
    // The upper bound is exclusive and must be at least 1: 10 gives 0 to 9. The callback holds
    // this, so the object has to stay where it was built.
    services.random = [this](int upper) {
      return std::uniform_int_distribution<int>(0, upper - 1)(rng);
    };
    page = NewGamePage::Create(*scene, services);
    scene->Step(kFrame);
  }
  ~Table() {
    // The page was given the platform's renderer, so the scene that owns the page goes first.
    scene.reset();
    platform.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step(kFrame);
  }
  // Frames until timed steps are over (overlay off).
  void Settle() {
    // One frame runs before the mask is first tested. The limit of 240 more is four seconds of
    // game time, so a mask that stays on cannot hang the benchmark.
    Frames(1);
    for (int i = 0; i < 240 && page->DealMaskOn(); ++i) Frames(1);
  }

  std::mt19937 rng{7};
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Scene> scene;
  NewGamePage* page = nullptr;
};

int Random(std::mt19937& rng, int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(rng); }

// One random game: legal drops of movable runs, rows when nothing was picked, up to a limit.
void PlayRandomGame(Table& t, int mode) {
  t.page->StartNewRandomGame(mode);
  t.Frames(140);
  // Random play may never finish a game, so the number of actions is capped.
  for (int action = 0; action < 150; ++action) {
    const auto& table = t.page->Table();
    if (t.page->GameOver() || t.page->GameOverPanelShown()) break;
    int c = Random(t.rng, 10);
    // Index of the first card in the column that can be moved; a negative value means there is
    // none.
    int start = table.CardListAbleToMoveNumber[static_cast<std::size_t>(c)];
    bool moved = false;
    if (start >= 0) {
      int count = static_cast<int>(table.Column(c).size());
      // Picks a card from start to the column's end: with 6 cards and start 4, the draw is 0 or 1
      // and the index 4 or 5.
      int index = start + Random(t.rng, count - start);
      int number = table.Card(table.Column(c)[static_cast<std::size_t>(index)]).CardNumber;
      std::vector<int> targets;
      for (int d = 0; d < 10; ++d) {
        int exposed = table.ExposedCard(d);
        // An empty column (negative exposed card) takes any run; otherwise the exposed card must
        // be one higher, so a 5 goes on a 6. Suits are not compared.
        if (d != c && (exposed < 0 || table.Card(exposed).CardNumber == number + 1)) targets.push_back(d);
      }
      if (!targets.empty()) {
        moved = t.page->PlayMove(c, index, targets[static_cast<std::size_t>(Random(t.rng, static_cast<int>(targets.size())))]);
      }
    }
    // Without a move, a row is dealt about one time in six; otherwise the action passes and the
    // next one tries another random column.
    if (!moved && Random(t.rng, 6) == 0) t.page->PlayRowDeal();
    t.Settle();
  }
}

void BM_RandomGames(benchmark::State& state) {
  Table t;
  int games = 0;
  double moves = 0;
  const int modes[] = {1, 2, 4};
  for (auto _ : state) {
    // The modes take turns, so 1000 iterations play 334 games in mode 1 and 333 in each of the
    // others. The table is built once, outside the timing.
    PlayRandomGame(t, modes[games % 3]);
    moves += t.page->Progress().GameStep;
    ++games;
  }
  state.counters["games_per_second"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
  state.counters["moves_per_game"] = moves / games;
}
BENCHMARK(BM_RandomGames)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_FrameAllCardsOnTable(benchmark::State& state) {
  Table t;
  t.page->Settings().UnlimitedDealCard = true;
  t.page->StartNewRandomGame(4);
  t.Frames(140);
  for (int row = 0; row < 5; ++row) {
    t.page->PlayRowDeal();
    // Each row's timed steps end before the next row is asked for.
    t.Settle();
  }
  t.Frames(30);
  for (auto _ : state) t.scene->Step(kFrame);
  // Cards still in the washed or collection list are not in the columns. The counter reads 104
  // only when both are empty, which shows whether the measured frame really had every card on the
  // table.
  state.counters["cards_in_columns"] = static_cast<double>(104 - t.page->Table().washedCardsList.size() -
                                                           t.page->Table().CollectionCardsList.size());
}
BENCHMARK(BM_FrameAllCardsOnTable)->Unit(benchmark::kMicrosecond);

// The baseline: a step over a canvas without children, so the difference from the full table is
// what the table adds.
void BM_FrameEmptyScene(benchmark::State& state) {
  Scene scene;
  scene.CreateCanvas("Empty", {720, 1280}, 0);
  for (auto _ : state) scene.Step(kFrame);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly

BENCHMARK_MAIN();
