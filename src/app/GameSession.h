#pragma once
// One run of the game on a platform: the scene with the application root, the frame loop
// and, for scripted runs, the driver. It runs frames until the player (or the script) quits.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "platform/Platform.h"
#include "scene/Scene.h"

namespace tessaly {

class AppGameRoot;
class GameTableLink;
class HeadlessPlatform;
class LanguageService;
class ResourceLoader;

class GameSession {
 public:
  // Builds the first screen in the first frame; returns the game table's save link, or null
  // when that screen holds no game.
  using FirstScreen = std::function<GameTableLink*(GameSession&)>;

  // headless is the same object as platform when running without a window, else null.
  GameSession(Platform& platform, HeadlessPlatform* headless, CommandLine options,
              FirstScreen firstScreen = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Platform& GetPlatform() { return platform_; }
  // Without a window the clock is simulated and runs ahead of real time.
  bool Headless() const { return headless_ != nullptr; }
  Scene& GetScene() { return *scene_; }
  const CommandLine& Options() const { return options_; }
  // The script driver, so game layers can add their commands; present for every session.
  ScriptDriver& Driver() { return *driver_; }
  AppGameRoot& Root() { return *root_; }
  // The screen is asked to take that size (a window turned back to the locked orientation).
  void RequestScreenSize(SizeI pixels) { platform_.RequestScreenSize(pixels); }
  LanguageService& Language() { return *language_; }
  // The headless platform of a run without a window, else null.
  HeadlessPlatform* Headless() { return headless_; }

  // Runs frames at the platform's pace until quit. Returns the process exit status.
  int RunInteractive();
  // Runs the script given on the command line, then quits as the player would. Returns 0,
  // or 1 after printing the failing line.
  int RunScript(const std::filesystem::path& script);

 private:
  void RunFrame();
  // The first frame, in which the root starts up and the first screen is built.
  void StartUp();
  void Inject(const PlatformEvent& event);
  void Resize(int width, int height);
  bool SaveScreenshot(const std::string& path);
  void QuitAsThePlayerWould();

  Platform& platform_;
  HeadlessPlatform* headless_;
  CommandLine options_;
  std::unique_ptr<ResourceLoader> resources_;  // outlives the scene that draws its textures
  std::unique_ptr<LanguageService> language_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<ScriptDriver> driver_;
  FirstScreen firstScreen_;
  AppGameRoot* root_ = nullptr;
  bool started_ = false;
  std::deque<PlatformEvent> injected_;  // scripted events for the window backend
};

}  // namespace tessaly
