/*
 * Builds one playable table over a data folder of its own and joins the page's win signal to the
 * celebration component added beside it. A caller deals the near-win game first and then starts an
 * animation, because the start plays one fixed move that belongs to that deal. Settings, game data
 * and statistics are process-wide instances, so the destructor resets them and the next table
 * starts without this one's state.
 */
#include "WonTable.h"

#include <system_error>
#include <unistd.h>

#include "game/celebration/TableWinHooks.h"
#include "game/table/TableHarness.h"
#include "platform/PlatformFactory.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"

namespace tessaly {

WonTable::WonTable(const Options& options)
    : dataDir_(std::filesystem::temp_directory_path() / (options.name + "-" + std::to_string(::getpid()))) {
  PlatformOptions platformOptions;
  platformOptions.dataDir = dataDir_;
  platformOptions.windowSize = options.screen;
  if (options.resourceDir) platformOptions.resourceDir = *options.resourceDir;
  std::filesystem::create_directories(dataDir_);
  std::string error;
  platform_ = CreateHeadlessPlatform(platformOptions, error);
  platform_->Resize(options.screen.width, options.screen.height);
  loader_ = std::make_unique<ResourceLoader>(*platform_);
  ResourcesHelper::Bind(loader_.get());
  scene_ = std::make_unique<Scene>();
  scene_->SetScreenSize(platform_->ScreenSize());
  if (options.beforeTable) options.beforeTable(*scene_);
  NewGamePage::Services services;
  services.renderer = &platform_->GetRenderer();
  // The celebration is added only after the page exists, so both callbacks look up its instance
  // when they are called. The check below lets a clear pass while there is none.
  services.StartWinSequence = [] { WinCelebration::Instance->StartCelebration(); };
  services.OnTableCleared = [] {
    if (WinCelebration::Instance) WinCelebration::Instance->Cancel();
  };
  page_ = NewGamePage::Create(*scene_, services);
  WinCelebration::Hooks hooks = TableWinHooks(*page_);
  hooks.queuePopup = [](const std::string&) {};
  // The same seed for every table, so the runs being compared do not differ by it.
  hooks.seed = 11;
  win_ = page_->GetNode().CreateChild("WinCelebration")->AddComponent<WinCelebration>(
      hooks, APPGlobalSetting::Instance(), AppGameData::Instance(), AppStatisticsData::Instance());
  APPGlobalSetting::Instance().ShowWinAnimation = true;
}

WonTable::~WonTable() {
  // The scene goes while the loader and platform it was built on still exist; page_ and win_ point
  // into it and are dead from here. The loader is unbound before it is freed, so the global
  // binding never dangles.
  scene_.reset();
  ResourcesHelper::Bind(nullptr);
  loader_.reset();
  platform_.reset();
  APPGlobalSetting::ResetInstance();
  AppGameData::ResetInstance();
  AppStatisticsData::ResetInstance();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void WonTable::DealNearWin() {
  test::SaveNearWin(AppGameData::Instance());
  page_->StartGame(true);
}

bool WonTable::StartAnimation(int number, const std::function<void()>& frame) {
  win_->ForceNextAnimation(number);
  page_->PlayMove(1, 0, 0);
  // The test comes before each frame, so no further frame runs once the animation is playing, and
  // its later frames are left to the caller.
  for (int i = 0; i < 120 && !win_->PlayingAnimation(); ++i) frame();
  return win_->PlayingAnimation() != nullptr;
}

}  // namespace tessaly
