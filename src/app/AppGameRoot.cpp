#include "app/AppGameRoot.h"

#include <utility>

#include "app/AppConfig.h"
#include "app/FirstFramePictures.h"
#include "app/GameTableLink.h"
#include "app/NewDayCheck.h"
#include "app/OrientationLockAtStart.h"
#include "app/ShareBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StartupTrace.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/LocalFileHelper.h"
#include "records/RecordStorage.h"
#include "records/SaturatingCount.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

AppGameRoot* AppGameRoot::Instance = nullptr;

namespace {
// Every clip of "Sounds" through the game's resource loader.
std::map<std::string, SoundId> LoadGameSounds() {
  if (ResourceLoader* loader = ResourcesHelper::Loader()) return loader->LoadSoundFolder("Sounds");
  Log("no resource loader for the sounds");
  return {};
}
}  // namespace

AppGameRoot* AppGameRoot::Create(Scene& scene, Platform& platform, Options options) {
  Node* node = scene.CreateRoot("AppGameRoot");
  return node->AddComponent<AppGameRoot>(platform, std::move(options));
}

AppGameRoot::AppGameRoot(Platform& platform, Options options)
    : platform_(platform),
      options_(std::move(options)),
      share_(std::make_unique<ShareBridge>(platform)) {}

AppGameRoot::~AppGameRoot() {
  if (Instance == this) Instance = nullptr;
}

// The frame rate needs nothing here: both platforms pace frames at 60 a second.
void AppGameRoot::Awake() {
  if (Instance && Instance != this) Log("a second application root replaces the first");
  Instance = this;
  RecordStorage::SetPreferenceStore(&platform_.Preferences());
  LocalFileHelper::SetDataFolder(platform_.DataFolder());
  Scene& scene = GetScene();
  if (FitScreenToOrientationLock(platform_, APPGlobalSetting::Instance().ScreenDirection)) {
    scene.SetScreenSize(platform_.ScreenSize());
  }
  AppConfig::SetScreenForCenter(platform_.ScreenSize());
  if (options_.showGameTable) FirstFramePictures::Prefetch(platform_.ScreenSize());
  pausedConnection_ = scene.onPaused.Connect([this] { OnPause(); });
  resumedConnection_ = scene.onResumed.Connect([this] { OnResume(); });
  quitConnection_ = scene.onQuit.Connect([this] { SaveData(); });
}

// Runs in the first frame, once everything of the first screen exists.
void AppGameRoot::Start() {
  Node* audioManager = GetNode().CreateChild("AudioManager");
  SoundPlayer::ClipLoader loader = options_.clipLoader;
  if (!loader) loader = [] { return LoadGameSounds(); };
  soundAudioSource_ =
      audioManager->AddComponent<SoundPlayer>(platform_.GetAudio(), std::move(loader));
  CheckTodayIsNewDay();
  auto& launches = APPGlobalSetting::Instance().AppLaunchCount;
  launches = SaturatingAdd(launches, 1);
  StartupTrace::Mark("root started");
  if (options_.showGameTable) table_ = options_.showGameTable();
  StartupTrace::Mark("table built");
}

// The records outlive the scene but not the platform's store, so they let go of it here.
void AppGameRoot::OnDestroy() {
  Scene& scene = GetScene();
  scene.onPaused.Disconnect(pausedConnection_);
  scene.onResumed.Disconnect(resumedConnection_);
  scene.onQuit.Disconnect(quitConnection_);
  if (Instance != this) return;
  Instance = nullptr;
  APPGlobalSetting::ResetInstance();
  AppGameData::ResetInstance();
  AppStatisticsData::ResetInstance();
  RecordStorage::SetPreferenceStore(nullptr);
}

void AppGameRoot::PlayOneShot(const std::string& sound) {
  if (!APPGlobalSetting::Instance().SoundOn) return;
  if (!soundAudioSource_) {
    Log("sound \"" + sound + "\" asked for before the sound player exists");
    return;
  }
  soundAudioSource_->PlayOneShot(sound);
}

void AppGameRoot::StopCurrentAudio() { platform_.GetAudio().StopAll(); }

bool AppGameRoot::CheckTodayIsNewDay() {
  AppGameData& progress = AppGameData::Instance();
  if (!ApplyNewDay(progress, AppStatisticsData::Instance(), ToLocalDateTime(platform_.LocalNow())))
    return false;
  onNewDay.Emit();
  progress.Save();
  return true;
}

void AppGameRoot::SaveTableGame() {
  if (!table_) return;
  switch (table_->Status()) {
    case GameStatus::Start:  // the deal is chosen: it comes back, opening deal or not
    case GameStatus::Playing:
    case GameStatus::Pause:
    // The celebration still runs: the win is counted when it ends, so the won table comes
    // back and celebrates again rather than being lost from the statistics.
    case GameStatus::Win:
      table_->SetGameContinue(true);
      table_->GameDataSave();
      break;
    case GameStatus::LevelClear:
      break;
  }
}

bool AppGameRoot::SaveData() {
  onSaving.Emit();
  AppStatisticsData::Instance().SaveData();
  SaveTableGame();
  AppGameData::Instance().Save();
  APPGlobalSetting::Instance().SaveData();
  return platform_.Preferences().Flush();
}

void AppGameRoot::OnPause() { SaveData(); }

void AppGameRoot::OnResume() {
  CheckTodayIsNewDay();
  onAppResumed.Emit();
}

}  // namespace tessaly
