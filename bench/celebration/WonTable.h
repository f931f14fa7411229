#pragma once
// The real table and its win celebration on the headless platform, built as the game builds
// them, for the benchmarks that play the win animations: the saved near-win game is dealt, its
// winning move played with the animation chosen, and the animation runs on the table.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/celebration/WinCelebration.h"
#include "game/table/NewGamePage.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourceLoader.h"
#include "scene/Scene.h"

namespace tessaly {

class WonTable {
 public:
  struct Options {
    std::string name;  // of the data folder, made in the temporary folder for this process
    SizeI screen{720, 1280};
    std::optional<std::filesystem::path> resourceDir{};
    // Called with the scene before the table is made (a panel layer beneath the table's canvas).
    std::function<void(Scene&)> beforeTable{};
  };

  explicit WonTable(const Options& options);
  ~WonTable();
  WonTable(const WonTable&) = delete;
  WonTable& operator=(const WonTable&) = delete;

  HeadlessPlatform& Platform() { return *platform_; }
  Scene& GetScene() { return *scene_; }
  NewGamePage& Page() { return *page_; }
  WinCelebration& Win() { return *win_; }

  // Deals the saved game one move from the win.
  void DealNearWin();
  // Plays the winning move with animation `number` chosen and runs frames with `frame` until
  // the animation plays (at most two seconds); false when it does not start.
  bool StartAnimation(int number, const std::function<void()>& frame);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<Scene> scene_;
  NewGamePage* page_ = nullptr;
  WinCelebration* win_ = nullptr;
};

}  // namespace tessaly
