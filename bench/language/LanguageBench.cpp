// Loading the localisation of the largest language beside reading the same bytes from disk,
// and one frame of a panel full of texts in each language beside the same panel in English,
// on the software renderer the headless platform draws with.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PanelFrameBench.h"
#include "language/FontFallbacks.h"
#include "language/LanguageService.h"
#include "language/LanguageText.h"
#include "platform/Log.h"
#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
const fs::path kResources = TESSALY_BUILT_RESOURCES;

// The shared configuration and every entry directly inside the language's folder. A missing folder
// makes the iterator throw.
std::vector<fs::path> LanguageFiles(const std::string& language) {
  std::vector<fs::path> files{kResources / "LocalizationConfig.json"};
  for (const auto& entry : fs::directory_iterator(kResources / "Localization" / language))
    files.push_back(entry.path());
  return files;
}

// The language whose files hold the most bytes.
std::string LargestLanguage() {
  // English remains the answer when no folder holds any bytes. The comparison below is strict, so
  // of two equal folders the one met first wins. The shared configuration is left out, as it adds
  // the same to each.
  std::string largest = "English";
  std::uintmax_t most = 0;
  for (const auto& folder : fs::directory_iterator(kResources / "Localization")) {
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(folder.path())) bytes += file.file_size();
    if (bytes > most) {
      most = bytes;
      largest = folder.path().filename().string();
    }
  }
  return largest;
}

void BM_ReadTheSameBytes(benchmark::State& state) {
  // The files are found before the loop, so walking the folders is not timed.
  const std::vector<fs::path> files = LanguageFiles(LargestLanguage());
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      // Copies the whole file into memory, so the baseline pays for real reads and not just for
      // opening files.
      text << in.rdbuf();
      bytes += text.str().size();
    }
    // Makes the total count as used, so the compiler cannot drop the work behind it.
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(LargestLanguage());
}
BENCHMARK(BM_ReadTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadLargestLanguage(benchmark::State& state) {
  const std::string language = LargestLanguage();
  for (auto _ : state) {
    // A new service for each iteration, so nothing loaded by the last one is reused; its
    // destruction at the end of the body is timed too.
    LanguageService service(kResources, language);
    benchmark::DoNotOptimize(service.StringDictionary().size());
  }
  state.SetLabel(language);
}
BENCHMARK(BM_LoadLargestLanguage)->Unit(benchmark::kMillisecond);

// A settings-like panel: a title, a column of labelled rows, a row of buttons and a
// wrapped paragraph, every text from the language's files.
class TextPanel {
 public:
  // The loader, language service and font fallbacks are set up before Build, which loads the font
  // and adds the texts. The bindings and the log sink are process-wide, so only one panel may live
  // at a time: destroying a second would unbind the first.
  explicit TextPanel(const std::string& language) {
    // Log messages are dropped, so that writing them does not disturb the timings.
    SetLogSink([](std::string_view) {});
    PlatformOptions options;
    options.dataDir = fs::temp_directory_path() / "tessaly-language-bench";
    options.resourceDir = kResources;
    options.windowSize = {720, 1280};
    std::string error;
    platform_ = CreateHeadlessPlatform(options, error);
    loader_ = std::make_unique<ResourceLoader>(*platform_);
    ResourcesHelper::Bind(loader_.get());
    service_ = std::make_unique<LanguageService>(kResources, language);
    LanguageService::Bind(service_.get());
    FontFallbacks::Apply(*loader_, platform_->GetRenderer(), service_->Language().Name);
    scene_ = std::make_unique<Scene>();
    scene_->SetScreenSize(platform_->ScreenSize());
    Build();
  }
  ~TextPanel() {
    // The scene goes while the services its texts were made with are still bound, and each binding
    // is cleared before its object is freed. The language service and then the platform follow as
    // members, after this body.
    scene_.reset();
    LanguageService::Bind(nullptr);
    ResourcesHelper::Bind(nullptr);
    loader_.reset();
    SetLogSink(nullptr);
  }

  // Draws without stepping the scene, so no time passes between frames and repeated frames show
  // the same panel.
  void Frame() { scene_->Render(platform_->GetRenderer()); }

 private:
  void Label(Node* parent, const char* group, const char* key, Vec2 position, Vec2 size,
             float fontSize, bool wrap) {
    Node* node = parent->CreateChild(key);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(position);
    // The text starts empty; the LanguageText added below is given the group and key of its
    // wording.
    Text* text = node->AddComponent<Text>("", font_, fontSize);
    text->wrap = wrap;
    // Exactly one of the two is on: a label stays on one line and shrinks to its box when a
    // translation is long, while a paragraph breaks into lines.
    text->shrinkToFit = !wrap;
    node->AddComponent<LanguageText>(group, key);
  }

  void Build() {
    font_ = loader_->LoadFont("Fonts/MuseoSansRounded-500");
    Node* canvas = scene_->CreateCanvas("Panel", Canvas::kPortraitReference, 0);
    const char* rows[] = {"Setting.Sound",       "Setting.WinAnimation", "Setting.Unlimited",
                          "Setting.LeftHand",    "Setting.Notification", "Setting.GameMode",
                          "Setting.Orientation", "Setting.Statistics",   "Setting.Help",
                          "Setting.Rules",       "Setting.RateUs",       "Setting.ContactUs"};
    Label(canvas, "UI", "Setting.Title", {0, 560}, {600, 80}, 52, false);
    // Twelve rows, 64 apart and 56 high, leave gaps of 8. The last is centred at 440 - 11 * 64 =
    // -264, above the buttons at -380; a further row or two would run into them.
    float y = 440;
    for (const char* row : rows) {
      Label(canvas, "UI", row, {-120, y}, {420, 56}, 32, false);
      y -= 64;
    }
    Label(canvas, "UI", "Mode.OneSuit", {-220, -380}, {200, 60}, 30, false);
    Label(canvas, "UI", "Mode.TwoSuits", {0, -380}, {200, 60}, 30, false);
    Label(canvas, "UI", "Mode.FourSuits", {220, -380}, {200, 60}, 30, false);
    Label(canvas, "Help", "Help.Move", {0, -520}, {620, 200}, 26, true);
  }

  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<LanguageService> service_;
  std::unique_ptr<Scene> scene_;
  FontId font_ = 0;
};

// Later frames draw the cached pictures of the texts.
void BM_PanelFrame(benchmark::State& state, const char* language) {
  TextPanel panel(language);
  // This untimed frame prepares the texts' pictures, so the loop measures only frames that reuse
  // them.
  panel.Frame();
  for (auto _ : state) panel.Frame();
}
// The first frame lays out, shapes and renders every text once.
void BM_PanelFirstFrame(benchmark::State& state, const char* language) {
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration needs a new panel, because one that has been drawn keeps its pictures.
    // Building it is kept out of the timing.
    auto panel = std::make_unique<TextPanel>(language);
    state.ResumeTiming();
    panel->Frame();
    state.PauseTiming();
    // Destroyed while the timer is paused; left to the end of the scope, it would be timed. It
    // must also be gone before the next panel is built, since its destructor clears the shared
    // bindings.
    panel.reset();
    state.ResumeTiming();
  }
}

// The name serves as both the benchmark's label and the language string. First frames run just
// five times, because each needs a whole panel built outside the timing, which the library would
// not count when choosing a number of iterations.
#define TESSALY_LANGUAGE_BENCH(name)                                            \
  BENCHMARK_CAPTURE(BM_PanelFrame, name, #name)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_PanelFirstFrame, name, #name)->Unit(benchmark::kMillisecond)->Iterations(5)

TESSALY_LANGUAGE_BENCH(English);
TESSALY_LANGUAGE_BENCH(French);
TESSALY_LANGUAGE_BENCH(German);
TESSALY_LANGUAGE_BENCH(Spanish);
TESSALY_LANGUAGE_BENCH(Italian);
TESSALY_LANGUAGE_BENCH(Portuguese);
TESSALY_LANGUAGE_BENCH(Dutch);
TESSALY_LANGUAGE_BENCH(Polish);
TESSALY_LANGUAGE_BENCH(Russian);
TESSALY_LANGUAGE_BENCH(Turkish);
TESSALY_LANGUAGE_BENCH(Japanese);
TESSALY_LANGUAGE_BENCH(Korean);
TESSALY_LANGUAGE_BENCH(Chinese);
TESSALY_LANGUAGE_BENCH(Arabic);

}  // namespace
}  // namespace tessaly

// Written out instead of using the library's main macro, because a step is needed between the last
// benchmark and the end of the program.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The panel benchmarks keep their last table for reuse. It is released here, after all of them
  // have run, and not left to static destruction, whose order across source files is not fixed.
  tessaly::ReleasePanelTable();
  benchmark::Shutdown();
  return 0;
}
