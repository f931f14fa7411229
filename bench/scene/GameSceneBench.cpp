// The real table at 720 × 1280 with a panel open over a game, and with each win animation
// running: every frame through the scene (update and drawing), beside the same frame's draw
// calls replayed straight to the same renderer with no scene in between, plus the update alone.
// The replay follows each frame at once, so both draw the very same textures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/celebration/TableWinHooks.h"
#include "game/celebration/WinCelebration.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableHarness.h"
#include "language/LanguageService.h"
#include "panels/HomePagePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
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
namespace fs = std::filesystem;

double Millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Passes everything to the real renderer and notes the frame's drawing calls for a replay.
class RecordingRenderer : public Renderer {
 public:
  explicit RecordingRenderer(Renderer& real) : real_(real) {}

  struct Call {
    enum class Kind { Clear, Texture, Fill, Clip } kind = Kind::Clear;
    TextureId texture = 0;
    std::optional<RectI> source{};
    RectF dest{};
    float angle = 0;
    Vec2 pivot{};
    Color color{};
    std::optional<RectI> clip{};
  };

  void StartFrame() { calls_.clear(); }
  // Draws the noted calls again, straight to the real renderer.
  void Replay() const {
    for (const Call& c : calls_) {
      switch (c.kind) {
        case Call::Kind::Clear: real_.Clear(c.color); break;
        case Call::Kind::Texture:
          real_.DrawTexture(c.texture, c.source ? &*c.source : nullptr, c.dest, c.angle, c.pivot, c.color);
          break;
        case Call::Kind::Fill: real_.FillRect(c.dest, c.color); break;
        case Call::Kind::Clip: real_.SetClipRect(c.clip ? &*c.clip : nullptr); break;
      }
    }
  }

  TextureId LoadImage(const std::string& path) override { return real_.LoadImage(path); }
  TextureId CreateTexture(int width, int height, const std::uint32_t* argb) override {
    return real_.CreateTexture(width, height, argb);
  }
  TextureId CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) override {
    return real_.CreateTextureFromPixels(width, height, std::move(argb));
  }
  void SetPixelSource(TextureId texture, PixelSource source) override { real_.SetPixelSource(texture, std::move(source)); }
  void ReleasePixels(TextureId texture) override { real_.ReleasePixels(texture); }
  void DestroyTexture(TextureId texture) override { real_.DestroyTexture(texture); }
  SizeI TextureSize(TextureId texture) const override { return real_.TextureSize(texture); }
  FontId LoadFont(const std::string& path) override { return real_.LoadFont(path); }
  TextureId RenderText(const std::string& utf8, const TextStyle& style) override { return real_.RenderText(utf8, style); }
  void SetFontFallbacks(FontId primary, std::vector<FontFace> fallbacks) override {
    real_.SetFontFallbacks(primary, std::move(fallbacks));
  }
  bool IsRightToLeft(const std::string& utf8) const override { return real_.IsRightToLeft(utf8); }
  SizeI OutputSize() const override { return real_.OutputSize(); }
  bool SaveScreenshot(const std::string& path) override { return real_.SaveScreenshot(path); }

  void Clear(Color color) override {
    calls_.push_back({.kind = Call::Kind::Clear, .color = color});
    real_.Clear(color);
  }
  void DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angleDegrees, Vec2 pivot,
                   Color tint) override {
    calls_.push_back({.kind = Call::Kind::Texture, .texture = texture,
                      .source = source ? std::optional<RectI>(*source) : std::nullopt, .dest = dest,
                      .angle = angleDegrees, .pivot = pivot, .color = tint});
    real_.DrawTexture(texture, source, dest, angleDegrees, pivot, tint);
  }
  void FillRect(const RectF& rect, Color color) override {
    calls_.push_back({.kind = Call::Kind::Fill, .dest = rect, .color = color});
    real_.FillRect(rect, color);
  }
  void SetClipRect(const RectI* clip) override {
    calls_.push_back({.kind = Call::Kind::Clip, .clip = clip ? std::optional<RectI>(*clip) : std::nullopt});
    real_.SetClipRect(clip);
  }

 private:
  Renderer& real_;
  std::vector<Call> calls_;
};

// The table, its panel layer and the win celebration, as the game builds them.
class Stage {
 public:
  Stage() {
    SetLogSink([](std::string_view) {});
    PlatformOptions options;
    options.dataDir = fs::temp_directory_path() / ("tessaly-game-scene-bench-" + std::to_string(::getpid()));
    options.resourceDir = TESSALY_BUILT_RESOURCES;
    options.windowSize = {720, 1280};
    fs::create_directories(*options.dataDir);
    std::string error;
    platform_ = CreateHeadlessPlatform(options, error);
    loader_ = std::make_unique<ResourceLoader>(*platform_);
    ResourcesHelper::Bind(loader_.get());
    language_ = std::make_unique<LanguageService>(TESSALY_BUILT_RESOURCES, "English");
    LanguageService::Bind(language_.get());
    recorder_ = std::make_unique<RecordingRenderer>(platform_->GetRenderer());
    scene_ = std::make_unique<Scene>();
    scene_->SetScreenSize(platform_->ScreenSize());
    PanelLayer::Create(*scene_);
    NewGamePage::Services services;
    services.renderer = &platform_->GetRenderer();
    services.StartWinSequence = [] { WinCelebration::Instance->StartCelebration(); };
    services.OnTableCleared = [] {
      if (WinCelebration::Instance) WinCelebration::Instance->Cancel();
    };
    page_ = NewGamePage::Create(*scene_, services);
    PanelStyle style{page_->SharedArtwork(), page_->TextFont(), page_->TitleFont()};
    PanelLayer::Instance->RegisterTemplate(HomePagePanel::Path, [style](Node* p) { return HomePagePanel::Build(p, style); });
    WinCelebration::Hooks hooks = TableWinHooks(*page_);
    hooks.queuePopup = [](const std::string&) {};
    hooks.seed = 11;
    win_ = page_->GetNode().CreateChild("WinCelebration")->AddComponent<WinCelebration>(
        hooks, APPGlobalSetting::Instance(), AppGameData::Instance(), AppStatisticsData::Instance());
    APPGlobalSetting::Instance().ShowWinAnimation = true;
    for (int i = 0; i < 2; ++i) Frame();
  }
  ~Stage() {
    scene_.reset();
    LanguageService::Bind(nullptr);
    ResourcesHelper::Bind(nullptr);
    loader_.reset();
    platform_.reset();
    APPGlobalSetting::ResetInstance();
    AppGameData::ResetInstance();
    AppStatisticsData::ResetInstance();
    SetLogSink(nullptr);
  }

  struct Totals {
    int frames = 0;
    double update = 0, scene = 0, bare = 0;  // milliseconds
  };
  // One frame through the scene, then its draw calls again without it; adds the times.
  void Frame(Totals* totals = nullptr) {
    const auto start = Clock::now();
    scene_->BeginFrame(1.0 / 60);
    scene_->UpdatePhase();
    const auto updated = Clock::now();
    recorder_->StartFrame();
    scene_->Render(*recorder_);
    scene_->EndOfFramePhase();
    const auto drawn = Clock::now();
    recorder_->Replay();
    const auto replayed = Clock::now();
    if (!totals) return;
    ++totals->frames;
    totals->update += Millis(start, updated);
    totals->scene += Millis(start, drawn);
    totals->bare += Millis(drawn, replayed);
  }
  NewGamePage& Page() { return *page_; }
  WinCelebration& Win() { return *win_; }

 private:
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<LanguageService> language_;
  std::unique_ptr<RecordingRenderer> recorder_;
  std::unique_ptr<Scene> scene_;
  NewGamePage* page_ = nullptr;
  WinCelebration* win_ = nullptr;
};

void Report(benchmark::State& state, const Stage::Totals& totals) {
  if (totals.frames == 0 || totals.bare <= 0) return;
  state.counters["frames"] = totals.frames;
  state.counters["scene_ms"] = totals.scene / totals.frames;
  state.counters["bare_ms"] = totals.bare / totals.frames;
  state.counters["scene/bare"] = totals.scene / totals.bare;
  state.counters["update_ms"] = totals.update / totals.frames;
}

void BM_TableWithAPanelOpen(benchmark::State& state) {
  Stage stage;
  stage.Page().StartNewRandomGame(4);
  for (int i = 0; i < 240; ++i) stage.Frame();  // past the opening deal
  HomePagePanel::Open(PanelFromSource::NewGamePage);
  for (int i = 0; i < 60; ++i) stage.Frame();  // past its entrance
  Stage::Totals totals;
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) stage.Frame(&totals);
  }
  Report(state, totals);
}

void BM_WinAnimation(benchmark::State& state) {
  Stage stage;
  const int number = static_cast<int>(state.range(0));
  Stage::Totals totals;
  for (auto _ : state) {
    test::SaveNearWin(AppGameData::Instance());
    stage.Page().StartGame(true);
    for (int i = 0; i < 30; ++i) stage.Frame();
    stage.Win().ForceNextAnimation(number);
    stage.Page().PlayMove(1, 0, 0);
    for (int i = 0; i < 120 && !stage.Win().PlayingAnimation(); ++i) stage.Frame();
    for (int i = 0; i < 60 * 40 && stage.Win().PlayingAnimation(); ++i) stage.Frame(&totals);
  }
  state.SetLabel(CardAnimations::Name(number));
  Report(state, totals);
}

void EveryAnimation(benchmark::internal::Benchmark* b) {
  for (int number = 0; number < CardAnimations::Count; ++number) b->Args({number});
}

BENCHMARK(BM_TableWithAPanelOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinAnimation)->Apply(EveryAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
