#pragma once
// The game's table in one language with the panel layer over it, as the start-up builds them,
// for the panel benchmarks: the headless platform's software renderer draws it, a two-suit
// game lies on the table with its opening deal over, and the panels a benchmark needs are
// registered by it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CountingRenderer.h"

namespace tessaly {

class HeadlessPlatform;
class LanguageService;
class NewGamePage;
class PanelLayer;
class ResourceLoader;
class Scene;
struct PanelStyle;

class PanelTable {
 public:
  using Templates = std::function<void(PanelLayer& layer, const PanelStyle& style)>;
  enum class Drawing {
    AsTheGame,  // straight to the renderer, which draws an unchanged start of a frame from a kept picture
    WholeCountingTexts,  // every frame drawn whole, through a renderer that counts the texts rendered
  };

  // dataFolder: a folder of its own under the temporary folder.
  PanelTable(const std::string& language, const std::string& dataFolder, const Templates& templates,
             Drawing drawing = Drawing::AsTheGame);
  ~PanelTable();

  // One whole frame of 1/60 s, drawn.
  void Frame();
  void Frames(int count);
  Scene& GetScene() { return *scene_; }
  // Texts rendered so far, when drawn WholeCountingTexts (a steady frame renders none: texts
  // are kept).
  int TextsRendered() const { return renderer_->textsRendered; }

  const std::string language;

 private:
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<CountingRenderer> renderer_;
  Renderer* drawWith_ = nullptr;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<LanguageService> service_;
  std::unique_ptr<Scene> scene_;
  NewGamePage* page_ = nullptr;
};

}  // namespace tessaly
