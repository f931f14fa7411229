// The win fountains on the real table, drawn by the software renderer at the reference
// screen sizes: each frame's update and drawing, median, 99th percentile and worst over the
// whole animation (the flow with every trail copy) in three runs, beside a plain frame of a
// dealt table and the frames of the won game's own table in the same run: on a loaded machine
// a worst frame far above the table's own worst is the animation's, one near it the machine's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "WonTable.h"
#include "game/celebration/fountains/BaseCardAnimation.h"
#include "game/celebration/fountains/CardAnimations.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;

class Stage {
 public:
  explicit Stage(SizeI screen) : table_({.name = "tessaly-fountain-bench", .screen = screen}) { Frames(2, false); }

  // Runs frames; with draw, each is drawn and its update plus drawing timed (milliseconds).
  std::vector<double> Frames(int n, bool draw) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) times.push_back(Frame(draw));
    return times;
  }
  double Frame(bool draw) {
    if (draw) table_.Platform().RequestRender();
    const auto start = Clock::now();
    table_.GetScene().RunFrame(table_.Platform());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  WonTable& Table() { return table_; }

 private:
  WonTable table_;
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
  stage.Table().Page().StartNewRandomGame(4);
  stage.Frames(150, false);
  stage.Frames(10, true);  // the first drawn frames prepare the table's pictures
  std::vector<double> times;
  for (auto _ : state) times = stage.Frames(600, true);
  Report(state, times);
}

// With TESSALY_BENCH_FRAMES=FILE every drawn frame of the animations goes into FILE as a line
// "screen animation run seconds milliseconds" (the animation's time when the frame began), to
// see which moment of an animation its slow frames belong to.
std::FILE* FrameList() {
  static std::FILE* list = [] {
    const char* path = std::getenv("TESSALY_BENCH_FRAMES");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return list;
}

// Each animation three times from the same near-win game; before each, frames of that game's
// table drawn the same way show what the machine itself adds to a frame in this run.
void BM_Fountain(benchmark::State& state) {
  constexpr int kRuns = 3;
  Stage stage(ScreenOf(state));
  WonTable& table = stage.Table();
  const int number = static_cast<int>(state.range(1));
  std::vector<double> times, plain;
  double bestRunWorst = 0, bestRunWorstAt = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      table.DealNearWin();
      stage.Frames(30, false);
      stage.Frames(10, true);  // the deal's first drawn frames prepare its pictures
      const std::vector<double> before = stage.Frames(120, true);
      plain.insert(plain.end(), before.begin(), before.end());
      table.StartAnimation(number, [&] { stage.Frame(false); });
      double worst = 0, worstAt = 0;
      for (int i = 0; i < 60 * 40; ++i) {
        const BaseCardAnimation* playing = table.Win().PlayingAnimation();
        if (!playing) break;
        const double at = playing->Elapsed();
        const double ms = stage.Frame(true);
        times.push_back(ms);
        if (ms > worst) std::tie(worst, worstAt) = std::pair{ms, at};
        if (std::FILE* list = FrameList()) {
          std::fprintf(list, "%s %s %d %.3f %.3f\n", state.range(0) == 0 ? "portrait" : "landscape",
                       CardAnimations::Name(number), run, at, ms);
        }
      }
      if (run == 0 || worst < bestRunWorst) std::tie(bestRunWorst, bestRunWorstAt) = std::pair{worst, worstAt};
    }
  }
  state.SetLabel(CardAnimations::Name(number));
  Report(state, times);
  // The least disturbed run's worst frame and when it came, and the table's own frames beside it.
  state.counters["best_run_worst_ms"] = bestRunWorst;
  state.counters["best_run_worst_at_s"] = bestRunWorstAt;
  const Figures still = FiguresOf(plain);
  state.counters["table_p99_ms"] = still.p99;
  state.counters["table_worst_ms"] = still.worst;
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
