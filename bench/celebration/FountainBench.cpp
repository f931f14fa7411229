// The win fountains on the real table, drawn by the software renderer at the reference
// screen sizes: each frame's update and drawing, median, 99th percentile and worst over the
// whole animation (the flow with every trail copy) in three runs, beside a plain frame of a
// dealt table and the frames of the won game's own table in the same run: on a loaded machine
// a worst frame far above the table's own worst is the animation's, one near it the machine's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

#include "game/celebration/TableWinHooks.h"
#include "game/celebration/WinCelebration.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableHarness.h"
#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;

class Stage {
 public:
  explicit Stage(SizeI screen) {
    PlatformOptions options;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("tessaly-fountain-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(*options.dataDir);
    std::string error;
    platform_ = CreateHeadlessPlatform(options, error);
    platform_->Resize(screen.width, screen.height);
    loader_ = std::make_unique<ResourceLoader>(*platform_);
    ResourcesHelper::Bind(loader_.get());
    scene_ = std::make_unique<Scene>();
    scene_->SetScreenSize(screen);
    NewGamePage::Services services;
    services.renderer = &platform_->GetRenderer();
    services.StartWinSequence = [] { WinCelebration::Instance->StartCelebration(); };
    services.OnTableCleared = [] {
      if (WinCelebration::Instance) WinCelebration::Instance->Cancel();
    };
    page_ = NewGamePage::Create(*scene_, services);
    WinCelebration::Hooks hooks = TableWinHooks(*page_);
    hooks.queuePopup = [](const std::string&) {};
    hooks.seed = 11;
    win_ = page_->GetNode().CreateChild("WinCelebration")->AddComponent<WinCelebration>(
        hooks, APPGlobalSetting::Instance(), AppGameData::Instance(), AppStatisticsData::Instance());
    APPGlobalSetting::Instance().ShowWinAnimation = true;
    Frames(2, false);
  }
  ~Stage() {
    scene_.reset();
    ResourcesHelper::Bind(nullptr);
    loader_.reset();
    platform_.reset();
  }

  // Runs frames; with draw, each is drawn and its update plus drawing timed (milliseconds).
  std::vector<double> Frames(int n, bool draw) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) times.push_back(Frame(draw));
    return times;
  }
  double Frame(bool draw) {
    if (draw) platform_->RequestRender();
    const auto start = Clock::now();
    scene_->RunFrame(*platform_);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  NewGamePage& Page() { return *page_; }
  WinCelebration& Win() { return *win_; }

 private:
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<Scene> scene_;
  NewGamePage* page_ = nullptr;
  WinCelebration* win_ = nullptr;
};

// The median, the 99th percentile and the worst of frame times.
struct Figures {
  double median = 0;
  double p99 = 0;
  double worst = 0;
};

Figures FiguresOf(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) { return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]; };
  return {at(0.5), at(0.99), times.back()};
}

void Report(benchmark::State& state, const std::vector<double>& times) {
  const Figures figures = FiguresOf(times);
  state.counters["frames"] = static_cast<double>(times.size());
  state.counters["median_ms"] = figures.median;
  state.counters["p99_ms"] = figures.p99;
  state.counters["worst_ms"] = figures.worst;
}

SizeI ScreenOf(benchmark::State& state) {
  return state.range(0) == 0 ? SizeI{720, 1280} : SizeI{1280, 720};
}

void BM_PlainTableFrame(benchmark::State& state) {
  Stage stage(ScreenOf(state));
  stage.Page().StartNewRandomGame(4);
  stage.Frames(150, false);
  stage.Frames(10, true);  // the first drawn frames prepare the table's pictures
  std::vector<double> times;
  for (auto _ : state) times = stage.Frames(600, true);
  Report(state, times);
}

// Each animation three times from the same near-win game; before each, frames of that game's
// table drawn the same way show what the machine itself adds to a frame in this run.
void BM_Fountain(benchmark::State& state) {
  constexpr int kRuns = 3;
  Stage stage(ScreenOf(state));
  const int number = static_cast<int>(state.range(1));
  std::vector<double> times, table;
  double bestRunWorst = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      test::SaveNearWin(AppGameData::Instance());
      stage.Page().StartGame(true);
      stage.Frames(30, false);
      stage.Frames(10, true);  // the deal's first drawn frames prepare its pictures
      const std::vector<double> plain = stage.Frames(120, true);
      table.insert(table.end(), plain.begin(), plain.end());
      stage.Win().ForceNextAnimation(number);
      stage.Page().PlayMove(1, 0, 0);
      for (int i = 0; i < 120 && !stage.Win().PlayingAnimation(); ++i) stage.Frame(false);
      std::vector<double> animation;
      for (int i = 0; i < 60 * 40 && stage.Win().PlayingAnimation(); ++i) animation.push_back(stage.Frame(true));
      const double worst = FiguresOf(animation).worst;
      bestRunWorst = run == 0 ? worst : std::min(bestRunWorst, worst);
      times.insert(times.end(), animation.begin(), animation.end());
    }
  }
  state.SetLabel(CardAnimations::Name(number));
  Report(state, times);
  // The least disturbed run's worst frame, and the table's own frames beside it.
  state.counters["best_run_worst_ms"] = bestRunWorst;
  const Figures plain = FiguresOf(table);
  state.counters["table_p99_ms"] = plain.p99;
  state.counters["table_worst_ms"] = plain.worst;
}

void Shapes(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape < 2; ++shape) b->Args({shape});
}
void Fountains(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape < 2; ++shape) {
    for (int number = 0; number < CardAnimations::Count; ++number) b->Args({shape, number});
  }
}

BENCHMARK(BM_PlainTableFrame)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fountain)->Apply(Fountains)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly

BENCHMARK_MAIN();
