// The real table at 720 × 1280 with a panel open over a game, and with each win animation
// running: every frame through the scene (update and drawing), beside the same frame's draw
// calls replayed straight to the same renderer with no scene in between, plus the update alone.
// The replay follows each frame at once, so both draw the very same textures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WonTable.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "language/LanguageService.h"
#include "panels/HomePagePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Passes everything to the real renderer and notes the frame's drawing calls for a replay.
class RecordingRenderer : public Renderer {
 public:
  // Keeps only a reference, so the real renderer must outlive this object.
  explicit RecordingRenderer(Renderer& real) : real_(real) {}

  // One record serves all four kinds, and each kind fills only the fields its replay reads. Source
  // and clip rectangles are copied because the caller's pointers need not stay valid until the
  // replay; an empty optional stands for a null pointer.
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

  // Has to come before each recorded frame, or the replay would repeat earlier frames as well.
  // Clearing keeps the vector's capacity, so later frames of similar size record without
  // allocating.
  void StartFrame() { calls_.clear(); }
  // Draws the noted calls again, straight to the real renderer.
  void Replay() const {
    // Order matters here: a clip set by one call applies to the draws after it, so clip changes
    // are replayed in sequence with them.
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

  // Loading, texture, font and query calls are forwarded without being noted. Work done through
  // them while the scene renders therefore counts in the scene's time and is not repeated in the
  // replay.
  TextureId LoadImage(const std::string& path) override { return real_.LoadImage(path); }
  TextureId CreateTexture(int width, int height, const std::uint32_t* argb) override {
    return real_.CreateTexture(width, height, argb);
  }
  TextureId CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) override {
    // A named rvalue reference is an lvalue, so the move is needed to hand the pixels on without a
    // copy.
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
    // Noting happens inside the timed render, so its small cost is part of the scene's figure.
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

// The log stays silent while the stage lives.
struct QuietLog {
  QuietLog() { SetLogSink([](std::string_view) {}); }
  ~QuietLog() { SetLogSink(nullptr); }
};

// English texts for the panels, bound while the stage lives.
struct EnglishTexts {
  // The service is a member, so it is built before the constructor body binds it, and it is
  // unbound before it is destroyed.
  LanguageService service{TESSALY_BUILT_RESOURCES, "English"};
  EnglishTexts() { LanguageService::Bind(&service); }
  ~EnglishTexts() { LanguageService::Bind(nullptr); }
};

// The table, its panel layer and the win celebration, as the game builds them.
class Stage {
 public:
  Stage()
      : table_({.name = "tessaly-game-scene-bench",
                .resourceDir = TESSALY_BUILT_RESOURCES,
                .beforeTable = [](Scene& scene) { PanelLayer::Create(scene); }}),
        recorder_(table_.Platform().GetRenderer()) {
    NewGamePage& page = table_.Page();
    // The callback captures the style by value because it is kept in the registered template after
    // this constructor returns.
    PanelStyle style{page.SharedArtwork(), page.TextFont(), page.TitleFont()};
    PanelLayer::Instance->RegisterTemplate(HomePagePanel::Path, [style](Node* p) { return HomePagePanel::Build(p, style); });
    // Two frames without totals, so first-frame work stays out of the averages.
    for (int i = 0; i < 2; ++i) Frame();
  }

  // Sums over the counted frames; Report divides them by the frame count.
  struct Totals {
    int frames = 0;
    double update = 0, scene = 0, bare = 0;  // milliseconds
  };
  // One frame through the scene, then its draw calls again without it; adds the times.
  void Frame(Totals* totals = nullptr) {
    Scene& scene = table_.GetScene();
    const auto start = Clock::now();
    // A fixed step of 1/60 s, whatever the real frame took, so a run simulates the same time on
    // slow and fast machines.
    scene.BeginFrame(1.0 / 60);
    scene.UpdatePhase();
    const auto updated = Clock::now();
    recorder_.StartFrame();
    scene.Render(recorder_);
    scene.EndOfFramePhase();
    const auto drawn = Clock::now();
    recorder_.Replay();
    const auto replayed = Clock::now();
    // Uncounted frames still do the replay, so warm-up and measured frames put the same work on
    // the renderer.
    if (!totals) return;
    ++totals->frames;
    totals->update += Millis(start, updated);
    // Measured from the start, so it includes the update. With 1 ms of update, 3 ms of drawing and
    // 2 ms of replay, scene grows by 4, bare by 2, and the ratio is 2.
    totals->scene += Millis(start, drawn);
    totals->bare += Millis(drawn, replayed);
  }
  WonTable& Table() { return table_; }

 private:
  // Declaration order matters: the log is silenced and the texts bound before the table is built,
  // and both last until it is gone. The recorder comes last because it refers to the table's
  // renderer.
  QuietLog quiet_;
  EnglishTexts texts_;
  WonTable table_;
  RecordingRenderer recorder_;
};

void Report(benchmark::State& state, const Stage::Totals& totals) {
  // Without counted frames or replay time the divisions below would be by zero, so no counters are
  // set.
  if (totals.frames == 0 || totals.bare <= 0) return;
  state.counters["frames"] = totals.frames;
  state.counters["scene_ms"] = totals.scene / totals.frames;
  state.counters["bare_ms"] = totals.bare / totals.frames;
  state.counters["scene/bare"] = totals.scene / totals.bare;
  state.counters["update_ms"] = totals.update / totals.frames;
}

void BM_TableWithAPanelOpen(benchmark::State& state) {
  Stage stage;
  stage.Table().Page().StartNewRandomGame(4);
  // 240 steps of 1/60 s are 4 simulated seconds.
  for (int i = 0; i < 240; ++i) stage.Frame();  // past the opening deal
  HomePagePanel::Open(PanelFromSource::NewGamePage);
  for (int i = 0; i < 60; ++i) stage.Frame();  // past its entrance
  Stage::Totals totals;
  for (auto _ : state) {
    // Ten simulated seconds. The benchmark's own time also spans the replays, so the comparison is
    // read from the counters.
    for (int i = 0; i < 600; ++i) stage.Frame(&totals);
  }
  Report(state, totals);
}

void BM_WinAnimation(benchmark::State& state) {
  Stage stage;
  const int number = static_cast<int>(state.range(0));
  Stage::Totals totals;
  for (auto _ : state) {
    WonTable& table = stage.Table();
    table.DealNearWin();
    for (int i = 0; i < 30; ++i) stage.Frame();
    // Frames run through this callback advance the stage but are not counted.
    table.StartAnimation(number, [&] { stage.Frame(); });
    // Stops when the animation ends, or after 2400 frames (40 simulated seconds) so that a long
    // one cannot hold up the run.
    for (int i = 0; i < 60 * 40 && table.Win().PlayingAnimation(); ++i) stage.Frame(&totals);
  }
  state.SetLabel(CardAnimations::Name(number));
  Report(state, totals);
}

void EveryAnimation(benchmark::internal::Benchmark* b) {
  // One run per animation, numbered from 0 to Count − 1.
  for (int number = 0; number < CardAnimations::Count; ++number) b->Args({number});
}

// One iteration is enough, since each already averages over many frames.
BENCHMARK(BM_TableWithAPanelOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinAnimation)->Apply(EveryAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
