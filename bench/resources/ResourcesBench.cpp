// Sprite groups of the built resources loaded from disk with a cold cache (a new loader
// every iteration), packed on atlas pages and as one texture per picture, on the headless
// software renderer and on the game window's, beside plain IMG_Load of the same files. Then 104 cards drawn from each packing on the headless
// platform's software renderer.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformFactory.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "resources/TableDressing.h"

namespace tessaly {
namespace {

struct GroupEntry {
  std::string name;
  std::string folder;
};

std::vector<GroupEntry> Groups() {
  std::vector<GroupEntry> groups;
  for (const auto& [name, folder] : ResourcesHelper::AllTexture) groups.push_back({name, folder});
  return groups;
}

HeadlessPlatform& SharedPlatform() {
  static std::unique_ptr<HeadlessPlatform> platform = [] {
    PlatformOptions options;
    options.resourceDir = TESSALY_BUILT_RESOURCES;
    options.dataDir = std::filesystem::temp_directory_path() / "tessaly-resources-bench";
    options.windowSize = {720, 1280};
    std::string error;
    auto made = CreateHeadlessPlatform(options, error);
    if (!made) std::fprintf(stderr, "no headless platform: %s\n", error.c_str());
    return made;
  }();
  return *platform;
}

std::vector<std::string> PngFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TESSALY_BUILT_RESOURCES) / folder)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void BM_PlainImgLoad(benchmark::State& state) {
  const GroupEntry group = Groups()[static_cast<size_t>(state.range(0))];
  const auto files = PngFiles(group.folder);
  for (auto _ : state) {
    for (const auto& file : files) {
      SDL_Surface* loaded = IMG_Load(file.c_str());
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      benchmark::DoNotOptimize(argb);
      SDL_FreeSurface(argb);
      SDL_FreeSurface(loaded);
    }
  }
  state.SetLabel(group.name + " (" + std::to_string(files.size()) + " pictures)");
}

void BM_RendererLoadImage(benchmark::State& state) {
  const GroupEntry group = Groups()[static_cast<size_t>(state.range(0))];
  const auto files = PngFiles(group.folder);
  Renderer& renderer = SharedPlatform().GetRenderer();
  std::vector<TextureId> textures;
  for (auto _ : state) {
    for (const auto& file : files) textures.push_back(renderer.LoadImage(file));
    state.PauseTiming();
    for (TextureId texture : textures) renderer.DestroyTexture(texture);
    textures.clear();
    state.ResumeTiming();
  }
  state.SetLabel(group.name);
}

// The game window on whatever accelerated renderer SDL finds (OpenGL through Mesa with
// SDL_VIDEODRIVER=offscreen); null when there is none.
Platform* WindowPlatform() {
  static std::unique_ptr<Platform> platform = [] {
    PlatformOptions options;
    options.resourceDir = TESSALY_BUILT_RESOURCES;
    options.dataDir = std::filesystem::temp_directory_path() / "tessaly-resources-bench";
    options.windowSize = {720, 1280};
    std::string error;
    auto made = CreateSdlPlatform(options, error);
    if (!made) std::fprintf(stderr, "no window: %s\n", error.c_str());
    return made;
  }();
  return platform.get();
}

// Argument 1 picks the renderer: 0 the headless software one, 1 the game window's.
Platform* LoadPlatform(benchmark::State& state) {
  if (state.range(1) == 0) return &SharedPlatform();
  Platform* window = WindowPlatform();
  if (!window) state.SkipWithError("no accelerated window");
  return window;
}

void LoadGroup(benchmark::State& state, GroupPacking packing) {
  const GroupEntry group = Groups()[static_cast<size_t>(state.range(0))];
  Platform* platform = LoadPlatform(state);
  if (!platform) return;
  size_t textures = 0, sprites = 0;
  for (auto _ : state) {
    auto loader = std::make_unique<ResourceLoader>(*platform);
    sprites = loader->LoadSpriteGroup(group.folder, packing).size();
    textures = loader->TextureCount();
    state.PauseTiming();  // destroying the textures is not part of loading
    loader.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::string(state.range(1) ? "window, " : "headless, ") + group.name + ": " + std::to_string(sprites) +
                 " sprites on " + std::to_string(textures) + " textures");
}

void BM_LoadGroupAtlas(benchmark::State& state) { LoadGroup(state, GroupPacking::Atlas); }
void BM_LoadGroupSeparate(benchmark::State& state) { LoadGroup(state, GroupPacking::SeparateTextures); }

// Loading and then drawing every sprite of the group once (tiny, to count the upload and
// not the filling): the whole cost, with any upload a renderer leaves for the first draw.
void BM_LoadAndDrawGroup(benchmark::State& state) {
  const GroupEntry group = Groups()[static_cast<size_t>(state.range(0))];
  Platform* platform = LoadPlatform(state);
  if (!platform) return;
  Renderer& renderer = platform->GetRenderer();
  for (auto _ : state) {
    auto loader = std::make_unique<ResourceLoader>(*platform);
    renderer.Clear({0, 0, 0, 255});
    for (const auto& [name, sprite] : loader->LoadSpriteGroup(group.folder)) {
      renderer.DrawTexture(sprite.texture, &sprite.source, RectF{0, 0, 2, 2}, 0, {}, {255, 255, 255, 255});
    }
    platform->EndFrame();
    state.PauseTiming();
    loader.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::string(state.range(1) ? "window, " : "headless, ") + group.name);
}

// A dealt table: 54 cards in ten columns, 44 face-down in the stock corner, faces of style 3.
void DrawTable(benchmark::State& state, GroupPacking packing, Platform* window) {
  if (window == nullptr && state.range(0) == 1) {
    state.SkipWithError("no accelerated window");
    return;
  }
  Platform& platform = window ? *window : static_cast<Platform&>(SharedPlatform());
  ResourceLoader loader(platform);
  const SpriteGroup& faces = loader.LoadSpriteGroup("Textures/GameScreen/StandCard1", packing);
  const SpriteGroup& backs = loader.LoadSpriteGroup("Textures/GameScreen/GamePage_Solitaire", packing);
  std::vector<Sprite> cards;
  for (int i = 0; i < 104; ++i) {
    const bool faceUp = i < 54 && i % 6 == 5;
    cards.push_back(faceUp ? faces.at(TableDressing::CardFaceName(i % 4, 3, i % 13 + 1))
                           : backs.at(TableDressing::CardBackName(3)));
  }
  Renderer& renderer = platform.GetRenderer();
  for (auto _ : state) {
    renderer.Clear({20, 90, 50, 255});
    for (int i = 0; i < 104; ++i) {
      const Sprite& s = cards[static_cast<size_t>(i)];
      const float x = i < 54 ? 8.0f + 71.0f * static_cast<float>(i % 10) : 600.0f + static_cast<float>(i - 54);
      const float y = i < 54 ? 200.0f + 25.0f * static_cast<float>(i / 10) : 1100.0f;
      renderer.DrawTexture(s.texture, &s.source, RectF{x, y, 66, 95}, 0, {}, {255, 255, 255, 255});
    }
    if (window) {
      PlatformEvent event;
      while (window->PollEvent(event)) {
      }
      window->EndFrame();  // the batched draws run at present
    }
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(window ? "window, " : "headless, ") + std::to_string(loader.TextureCount()) + " textures");
}

Platform* DrawPlatform(benchmark::State& state) { return state.range(0) == 1 ? WindowPlatform() : nullptr; }
void BM_DrawTableAtlas(benchmark::State& state) { DrawTable(state, GroupPacking::Atlas, DrawPlatform(state)); }
void BM_DrawTableSeparate(benchmark::State& state) {
  DrawTable(state, GroupPacking::SeparateTextures, DrawPlatform(state));
}

void GroupArgs(benchmark::internal::Benchmark* b) {
  for (size_t i = 0; i < Groups().size(); ++i) b->Arg(static_cast<int64_t>(i));
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Every group on each renderer.
void GroupRendererArgs(benchmark::internal::Benchmark* b) {
  for (int64_t window : {0, 1}) {
    for (size_t i = 0; i < Groups().size(); ++i) b->Args({static_cast<int64_t>(i), window});
  }
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Registered from main: the group table is only there once static start-up is over.
void Register() {
  benchmark::RegisterBenchmark("BM_PlainImgLoad", BM_PlainImgLoad)->Apply(GroupArgs);
  benchmark::RegisterBenchmark("BM_RendererLoadImage", BM_RendererLoadImage)->Apply(GroupArgs);
  benchmark::RegisterBenchmark("BM_LoadGroupSeparate", BM_LoadGroupSeparate)->Apply(GroupRendererArgs);
  benchmark::RegisterBenchmark("BM_LoadAndDrawGroup", BM_LoadAndDrawGroup)->Apply(GroupRendererArgs);
  benchmark::RegisterBenchmark("BM_LoadGroupAtlas", BM_LoadGroupAtlas)->Apply(GroupRendererArgs);
  // Argument 0: headless software renderer; 1: the game window's renderer.
  benchmark::RegisterBenchmark("BM_DrawTableSeparate", BM_DrawTableSeparate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DrawTableAtlas", BM_DrawTableAtlas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
  tessaly::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
