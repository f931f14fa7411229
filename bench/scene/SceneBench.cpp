// 104 card sprites gliding and pulsing for 600 frames at 720 × 1280: once through the scene
// (nodes, tweens, images, the SDL renderer) and once as a bare SDL loop drawing the same
// textures with the same SDL renderer, plus the scene's update work alone. Both draw on SDL's
// software renderer into a surface, so the run needs no display.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlRenderer.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TweenManager.h"

namespace tessaly {
namespace {

constexpr int kCards = 104;
constexpr int kFrames = 600;
constexpr int kScreenW = 720;
constexpr int kScreenH = 1280;
constexpr int kCardW = 66;
constexpr int kCardH = 95;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kGlide = 1.0f;  // seconds from one end to the other

// Where card i glides between, in canvas units (centre origin, y up).
Vec2 From(int i) { return {-319.5f + 71.0f * static_cast<float>(i % 10), 415.0f - 25.0f * static_cast<float>(i / 10)}; }
Vec2 To(int i) { return {-214.0f + 3.0f * static_cast<float>(i), -500.0f + 4.0f * static_cast<float>(i)}; }

std::vector<std::uint32_t> CardPixels(int i) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kCardW * kCardH));
  for (int y = 0; y < kCardH; ++y) {
    for (int x = 0; x < kCardW; ++x) {
      bool border = x < 2 || y < 2 || x >= kCardW - 2 || y >= kCardH - 2;
      std::uint32_t shade = static_cast<std::uint32_t>((x * 3 + y * 2 + i * 17) & 0x3f);
      pixels[static_cast<size_t>(y * kCardW + x)] =
          border ? 0xff202020u : (0xff000000u | (0xc0u + shade) << 16 | (0xc0u + shade) << 8 | 0xf0u);
    }
  }
  return pixels;
}

// One SDL renderer shared by both loops: the software renderer on a 720 × 1280 surface, or
// with TESSALY_BENCH_RENDERER=accelerated a hidden window's accelerated renderer (run it
// with SDL_VIDEODRIVER=offscreen or under xvfb-run).
struct Screen {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Screen() {
    const char* choice = std::getenv("TESSALY_BENCH_RENDERER");
    if (choice && std::string(choice) == "accelerated") {
      SDL_Init(SDL_INIT_VIDEO);
      window = SDL_CreateWindow("bench", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
      renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    } else {
      SDL_Init(0);
      surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!renderer) {
      std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
      std::exit(1);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("renderer: %s\n", info.name);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~Screen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

// The baseline: the same 104 textures with the same glide and pulse, computed by hand.
struct BareLoop {
  std::vector<SDL_Texture*> textures;
  explicit BareLoop(SDL_Renderer* renderer) {
    for (int i = 0; i < kCards; ++i) {
      std::vector<std::uint32_t> pixels = CardPixels(i);
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCardW, kCardH);
      SDL_UpdateTexture(t, nullptr, pixels.data(), kCardW * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      textures.push_back(t);
    }
  }
  ~BareLoop() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  }
  void Frame(SDL_Renderer* renderer, int frame) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    double time = frame * kFrame;
    for (int i = 0; i < kCards; ++i) {
      // Yoyo with the quadratic ease-out, as the scene's tweens do.
      double phase = std::fmod(time, 2.0 * kGlide) / kGlide;
      float p = static_cast<float>(phase <= 1 ? phase : 2 - phase);
      float e = 1 - (1 - p) * (1 - p);
      float x = From(i).x + (To(i).x - From(i).x) * e;
      float y = From(i).y + (To(i).y - From(i).y) * e;
      float s = 1 + 0.1f * e;
      SDL_FRect dest{kScreenW * 0.5f + x - kCardW * 0.5f * s, kScreenH * 0.5f - y - kCardH * 0.5f * s, kCardW * s,
                     kCardH * s};
      SDL_SetTextureColorMod(textures[static_cast<size_t>(i)], 255, 255, 255);
      SDL_SetTextureAlphaMod(textures[static_cast<size_t>(i)], 255);
      SDL_RenderCopyF(renderer, textures[static_cast<size_t>(i)], nullptr, &dest);
    }
    SDL_RenderPresent(renderer);
  }
};

// The same picture through the scene: a canvas, 104 card nodes with images, two endless
// yoyo tweens per card.
struct SceneLoop {
  SdlRenderer renderer;
  Scene scene;
  explicit SceneLoop(SDL_Renderer* sdl) : renderer(sdl, SdlRenderer::Options{false, false}) {
    scene.SetScreenSize({kScreenW, kScreenH});
    Node* canvas = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
    Node* area = canvas->CreateChild("play area");
    for (int i = 0; i < kCards; ++i) {
      std::vector<std::uint32_t> pixels = CardPixels(i);
      TextureId texture = renderer.CreateTexture(kCardW, kCardH, pixels.data());
      Node* card = area->CreateChild("card " + std::to_string(i));
      card->SetSizeDelta({kCardW, kCardH});
      card->SetLocalPosition({From(i).x, From(i).y, 0});
      card->AddComponent<Image>(Sprite::Whole(texture, {kCardW, kCardH}));
      scene.Tweens().MoveLocal(card, {To(i).x, To(i).y, 0}, kGlide).SetLoops(-1, LoopType::Yoyo);
      scene.Tweens().Scale(card, Vec3{1.1f, 1.1f, 1}, kGlide).SetLoops(-1, LoopType::Yoyo);
    }
  }
  ~SceneLoop() { scene.Tweens().KillAll(); }
  void Update() {
    scene.BeginFrame(kFrame);
    scene.UpdatePhase();
    scene.EndOfFramePhase();
  }
  void Frame(SDL_Renderer* sdl) {
    scene.BeginFrame(kFrame);
    scene.UpdatePhase();
    scene.Render(renderer);
    scene.EndOfFramePhase();
    SDL_RenderPresent(sdl);
  }
};

void BM_BareSdlLoop(benchmark::State& state) {
  SDL_Renderer* sdl = TheScreen().renderer;
  BareLoop loop(sdl);
  int frame = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) loop.Frame(sdl, frame++);
  }
}

void BM_SceneLoop(benchmark::State& state) {
  SDL_Renderer* sdl = TheScreen().renderer;
  SceneLoop loop(sdl);
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) loop.Frame(sdl);
  }
}

void BM_SceneUpdateOnly(benchmark::State& state) {
  SceneLoop loop(TheScreen().renderer);
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) loop.Update();
  }
}

BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SceneLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SceneUpdateOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Console output plus the side-by-side summary at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) millis_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double bare = millis_["BM_BareSdlLoop"];
    double scene = millis_["BM_SceneLoop"];
    double update = millis_["BM_SceneUpdateOnly"];
    if (bare <= 0 || scene <= 0) return;
    std::printf("\n%d cards, %d frames per run\n", kCards, kFrames);
    std::printf("bare SDL loop:        %8.1f ms (%.3f ms a frame)\n", bare, bare / kFrames);
    std::printf("scene loop:           %8.1f ms (%.3f ms a frame)\n", scene, scene / kFrames);
    std::printf("scene / bare:         %8.3f  (goal <= 1.3)\n", scene / bare);
    std::printf("scene update a frame: %8.4f ms (goal < 0.3)\n", update / kFrames);
  }

 private:
  std::map<std::string, double> millis_;
};

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tessaly::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
