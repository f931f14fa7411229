// The frame's work with the still-winnable mark on, beside the same game with it off, in the
// same run: a four-suit game (where searches run their whole budget) played by a seeded random
// player, one action every 20 frames, frames paced at 60 a second in real time so the solver's
// thread works while the frames run, as in the game. Budget: no frame slower by 1 ms or more.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "game/table/NewGamePage.h"
#include "platform/PlatformFactory.h"
#include "records/APPGlobalSetting.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 900;
constexpr int kActionEvery = 20;

struct Figures {
  double median = 0, p99 = 0, worst = 0;
};

Figures Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  Figures f;
  f.median = ms[ms.size() / 2];
  f.p99 = ms[ms.size() * 99 / 100];
  f.worst = ms.back();
  return f;
}

int Random(std::mt19937& rng, int upper) { return std::uniform_int_distribution<int>(0, upper - 1)(rng); }

// One random legal drop or, now and then, a row.
void Act(NewGamePage& page, std::mt19937& rng) {
  const SpiderTable& table = page.Table();
  for (int tries = 0; tries < 20; ++tries) {
    const int c = Random(rng, 10);
    const int start = table.CardListAbleToMoveNumber[static_cast<std::size_t>(c)];
    if (start < 0) continue;
    const int count = static_cast<int>(table.Column(c).size());
    const int index = start + Random(rng, count - start);
    const int number = table.Card(table.Column(c)[static_cast<std::size_t>(index)]).CardNumber;
    for (int d = 0; d < 10; ++d) {
      const int exposed = table.ExposedCard(d);
      if (d != c && exposed >= 0 && table.Card(exposed).CardNumber == number + 1 &&
          page.PlayMove(c, index, d)) {
        return;
      }
    }
  }
  page.PlayRowDeal();
}

// Frames the mark spent in each state, to show the solver was at work.
std::map<std::string, int> markStates;

// Frame times (update only, ms) of one game with the mark on or off.
std::vector<double> Play(bool mark) {
  PlatformOptions options;
  options.dataDir = std::filesystem::temp_directory_path() /
                    ("tessaly-winnable-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(*options.dataDir);
  std::string error;
  auto platform = CreateHeadlessPlatform(options, error);
  auto scene = std::make_unique<Scene>();
  scene->SetScreenSize({720, 1280});
  APPGlobalSetting::Instance().ShowWinnable = mark;
  std::mt19937 rng(20261224);
  NewGamePage::Services services;
  services.renderer = &platform->GetRenderer();
  services.random = [&rng](int upper) { return Random(rng, upper); };
  NewGamePage* page = NewGamePage::Create(*scene, services);
  page->StartNewRandomGame(4);
  for (int i = 0; i < 150; ++i) scene->Step(kFrame);

  std::vector<double> times;
  times.reserve(kFrames);
  Clock::time_point next = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    next += std::chrono::microseconds(16667);
    const Clock::time_point start = Clock::now();
    if (frame % kActionEvery == 0) Act(*page, rng);
    scene->Step(kFrame);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (mark) ++markStates[page->WinnableText()];
    std::this_thread::sleep_until(next);
  }
  scene.reset();  // the table goes: a search under way is cancelled and joined
  platform.reset();
  std::filesystem::remove_all(*options.dataDir);
  return times;
}

}  // namespace
}  // namespace tessaly

int main() {
  using namespace tessaly;
  // Off, on, off, on: load that changes during the run falls on both alike.
  std::vector<double> off, on;
  for (int round = 0; round < 2; ++round) {
    auto a = Play(false);
    off.insert(off.end(), a.begin(), a.end());
    auto b = Play(true);
    on.insert(on.end(), b.begin(), b.end());
  }
  const Figures f0 = Summarise(off);
  const Figures f1 = Summarise(on);
  std::printf("frame update, ms      median    p99   worst   (%zu frames each)\n", off.size());
  std::printf("mark off (baseline)  %7.3f %6.3f %7.3f\n", f0.median, f0.p99, f0.worst);
  std::printf("mark on              %7.3f %6.3f %7.3f\n", f1.median, f1.p99, f1.worst);
  std::printf("difference           %+7.3f %+6.3f %+7.3f   budget: below +1 ms\n", f1.median - f0.median,
              f1.p99 - f0.p99, f1.worst - f0.worst);
  std::printf("mark on, frames by state:");
  for (const auto& [state, frames] : markStates) std::printf(" %s %d;", state.c_str(), frames);
  std::printf("\n");
  return 0;
}
