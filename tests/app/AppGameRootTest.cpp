/*
 * Runs the application root in a scene and checks what it counts at start-up, what it stores on
 * pause, resume and quit, and how it loads and plays sounds. A second Start in the same test acts
 * as the next run of the game, since the platform and its store stay. Platform events are pushed
 * and then handled by one frame, so their effects can be checked straight after Send. The store's
 * log gives the order of writes; tests empty it before the step they want to look at.
 */
#include "app/AppGameRoot.h"

#include <gtest/gtest.h>


#include <fstream>
#include <limits>
#include <memory>

#include "AppTestPlatform.h"
#include "app/GameTableLink.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "scene/Scene.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

using testing::AppTestPlatform;
using Type = PlatformEvent::Type;

// A game table that notes what the full save asks of it; its save stores the progress
// record, as the real one does.
class FakeTable : public GameTableLink {
 public:
  // Set by the test to choose whether a full save includes the table.
  GameStatus status = GameStatus::Playing;
  std::vector<std::string> calls;

  GameStatus Status() const override { return status; }
  void SetGameContinue(bool resume) override {
    calls.push_back(resume ? "continue" : "no-continue");
  }
  void GameDataSave() override {
    calls.push_back("save");
    AppGameData::Instance().Save();
  }
};

class AppGameRootTest : public ::testing::Test {
 protected:
  AppTestPlatform platform;
  FakeTable table;
  std::unique_ptr<Scene> scene;
  AppGameRoot* root = nullptr;

  // One minute before midnight, so a step of two minutes is enough to reach the next calendar day.
  void SetUp() override { platform.localNow = AppTestPlatform::Local(2024, 3, 9, 23, 59); }
  void TearDown() override { scene.reset(); }

  // A run of the game: a new scene with its root on the same store; one frame starts it up.
  void Start(AppGameRoot::Options options = {}) {
    // The old scene is destroyed before the new one is built; assigning directly would have two
    // roots alive for a moment, while AppGameRoot::Instance can name just one.
    scene.reset();
    scene = std::make_unique<Scene>();
    // A test that brings its own hook keeps it; the others get the fake table.
    if (!options.showGameTable) options.showGameTable = [this] { return &table; };
    root = AppGameRoot::Create(*scene, platform, std::move(options));
    Frame();
  }
  void Frame() { scene->RunFrame(platform); }
  void Send(Type type) {
    platform.Push(type);
    Frame();
  }
  // Hands over the log and leaves it empty, so the next call returns just the writes made since.
  std::vector<std::string> TakeStoreLog() { return std::exchange(platform.store.log, {}); }
};

TEST_F(AppGameRootTest, StartUpCountsTheDayAndTheLaunchBeforeTheTableShows) {
  bool shown = false;
  AppGameRoot::Options options;
  // These checks run at the moment the root asks for the table, which proves the counting and the
  // audio set-up are already done by then. The flag makes sure the hook ran at all; otherwise its
  // checks would be skipped silently.
  options.showGameTable = [&]() -> GameTableLink* {
    shown = true;
    EXPECT_NE(scene->FindNode("AppGameRoot/AudioManager"), nullptr);
    EXPECT_NE(root->SoundAudioSource(), nullptr);
    EXPECT_EQ(AppStatisticsData::Instance().LaunchTotalCount, 1);
    EXPECT_EQ(AppStatisticsData::Instance().LaunchContinueCount, 1);
    EXPECT_EQ(APPGlobalSetting::Instance().AppLaunchCount, 1);
    return &table;
  };
  Start(options);
  ASSERT_TRUE(shown);
  EXPECT_EQ(AppGameRoot::Instance, root);
  EXPECT_EQ(root->Table(), &table);
  // The new day stores the progress record at once; nothing reaches the disk before a save.
  EXPECT_EQ(TakeStoreLog(), std::vector<std::string>{"AppGameData"});

  Send(Type::Quit);
  // Two minutes later, just past midnight: a second day in a row.
  platform.localNow = AppTestPlatform::Local(2024, 3, 10, 0, 1);
  Start();
  EXPECT_EQ(APPGlobalSetting::Instance().AppLaunchCount, 2);
  EXPECT_EQ(AppStatisticsData::Instance().LaunchTotalCount, 2);
  EXPECT_EQ(AppStatisticsData::Instance().LaunchContinueCount, 2);

  Send(Type::Quit);
  // Later the same day nothing about the day changes.
  platform.localNow = AppTestPlatform::Local(2024, 3, 10, 18, 0);
  TakeStoreLog();
  Start();
  // Each start counts as a launch, but the day counts move only with the date. The raised launch
  // count stays in memory until the next save, which is why the log is empty.
  EXPECT_EQ(APPGlobalSetting::Instance().AppLaunchCount, 3);
  EXPECT_EQ(AppStatisticsData::Instance().LaunchTotalCount, 2);
  EXPECT_TRUE(TakeStoreLog().empty());
}

TEST_F(AppGameRootTest, TheLaunchCountStopsAtTheLimit) {
  // Adding one to the largest 32-bit value would overflow, which is undefined for signed numbers,
  // so the count has to stay where it is.
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  APPGlobalSetting::Instance().AppLaunchCount = most;
  Start();
  EXPECT_EQ(APPGlobalSetting::Instance().AppLaunchCount, most);
}

TEST_F(AppGameRootTest, FullSaveStoresEveryRecordInOrderAndTheTableByItsStatus) {
  struct Case {
    GameStatus status;
    std::vector<std::string> tableCalls;
    std::vector<std::string> storeLog;
  };
  // The progress record appears twice because the table's own save stores it as well as the
  // root's. The flush comes last, after everything it has to cover.
  const std::vector<std::string> withTable = {"AppStatisticsData", "AppGameData", "AppGameData",
                                              "APPGlobalSetting", "flush"};
  const std::vector<std::string> withoutTable = {"AppStatisticsData", "AppGameData",
                                                 "APPGlobalSetting", "flush"};
  const Case cases[] = {
      {GameStatus::Playing, {"continue", "save"}, withTable},
      {GameStatus::Pause, {"continue", "save"}, withTable},
      // The celebration has not counted the win yet: the won table comes back to do it.
      {GameStatus::Win, {"continue", "save"}, withTable},
      // A deal is resumable from the moment it is chosen, opening deal and all.
      {GameStatus::Start, {"continue", "save"}, withTable},
      {GameStatus::LevelClear, {}, withoutTable},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // Status, calls and log are set afresh for each case, so the lists hold the work of one save.
    table.status = c.status;
    table.calls.clear();
    TakeStoreLog();
    EXPECT_TRUE(root->SaveData());
    EXPECT_EQ(table.calls, c.tableCalls);
    EXPECT_EQ(TakeStoreLog(), c.storeLog);
  }
}

TEST_F(AppGameRootTest, PauseAndQuitSaveAndResumeChecksTheDay) {
  Start();
  // Drops the writes made at start-up, so the log below belongs to the pause.
  TakeStoreLog();
  Send(Type::Paused);
  EXPECT_EQ(table.calls, (std::vector<std::string>{"continue", "save"}));
  EXPECT_EQ(TakeStoreLog().back(), "flush");

  int totalSeenOnResume = -1;
  // The handler reads the day total while the signal is being sent. Seeing 2 there shows that the
  // day check comes before listeners hear of the resume.
  root->onAppResumed.Connect(
      [&] { totalSeenOnResume = AppStatisticsData::Instance().LaunchTotalCount; });
  int newDays = 0;
  root->onNewDay.Connect([&] { ++newDays; });
  platform.localNow = AppTestPlatform::Local(2024, 3, 10, 9, 0);
  Send(Type::Resumed);
  EXPECT_EQ(totalSeenOnResume, 2);
  EXPECT_EQ(newDays, 1);
  // A new day stores the progress record alone and does not flush; the full save is left to pause
  // and quit.
  EXPECT_EQ(TakeStoreLog(), std::vector<std::string>{"AppGameData"});

  // Resuming again on the same date must not announce the day a second time.
  Send(Type::Resumed);
  EXPECT_EQ(newDays, 1);

  table.calls.clear();
  Send(Type::Quit);
  EXPECT_EQ(table.calls, (std::vector<std::string>{"continue", "save"}));
  EXPECT_EQ(TakeStoreLog().back(), "flush");
}

TEST_F(AppGameRootTest, SavedRecordsComeBackInTheNextRun) {
  Start();
  // Both changes are made in memory only; the save on quit is what carries them into the next run.
  AppStatisticsData::Instance().CardPlayCount[0] = 7;
  APPGlobalSetting::Instance().SoundOn = false;
  Send(Type::Quit);
  Start();
  EXPECT_EQ(AppStatisticsData::Instance().CardPlayCount[0], 7);
  EXPECT_FALSE(APPGlobalSetting::Instance().SoundOn);
  // One launch from the saved record plus the one just counted.
  EXPECT_EQ(APPGlobalSetting::Instance().AppLaunchCount, 2);
}

// Adds a temporary resource folder with two sound files and a text file that must be ignored. The
// files hold a single letter, which is enough because the test audio notes paths and decodes
// nothing.
class SoundTest : public AppGameRootTest {
 protected:
  // Must stay declared above the folder path, which is initialised from it.
  const TempFolder scratch;
  const std::filesystem::path folder = scratch.Path();
  void SetUp() override {
    AppGameRootTest::SetUp();
    std::filesystem::create_directories(folder / "Sounds");
    for (const char* name : {"putcard.wav", "collect.ogg", "readme.txt"})
      std::ofstream(folder / "Sounds" / name) << "x";
    platform.resources = folder;
    loader = std::make_unique<ResourceLoader>(platform);
    ResourcesHelper::Bind(loader.get());
  }
  // The scene goes first, then the binding, then the loader, so neither the root nor
  // ResourcesHelper is left pointing at a destroyed loader.
  void TearDown() override {
    AppGameRootTest::TearDown();
    ResourcesHelper::Bind(nullptr);
    loader.reset();
  }
  std::unique_ptr<ResourceLoader> loader;
};

TEST_F(SoundTest, WithSoundOffNothingLoadsOrPlays) {
  Start();
  APPGlobalSetting::Instance().SoundOn = false;
  root->PlayOneShot("putcard");
  // The setting is checked before any loading, so a player with sound off does not pay for reading
  // the folder.
  EXPECT_TRUE(platform.audio.loaded.empty());
  EXPECT_TRUE(platform.audio.played.empty());
  EXPECT_FALSE(root->SoundAudioSource()->Loaded());
}

TEST_F(SoundTest, FirstSoundLoadsTheWholeFolderOnce) {
  Start();
  APPGlobalSetting::Instance().SoundOn = true;
  root->PlayOneShot("putcard");
  root->PlayOneShot("collect");
  root->PlayOneShot("no-such-sound");
  root->PlayOneShot("putcard");
  // Two loads for four requests: the first request loads both sounds, the text file is passed over
  // and later requests load nothing more. The unknown name is dropped quietly, which leaves three
  // plays.
  EXPECT_EQ(platform.audio.loaded.size(), 2u);
  ASSERT_EQ(platform.audio.played.size(), 3u);
  // Sounds are asked for without an extension, and the file found may be wav or ogg.
  EXPECT_EQ(std::filesystem::path(platform.audio.played[0]).filename(), "putcard.wav");
  EXPECT_EQ(std::filesystem::path(platform.audio.played[1]).filename(), "collect.ogg");
  EXPECT_EQ(std::filesystem::path(platform.audio.played[2]).filename(), "putcard.wav");
}

TEST_F(SoundTest, StopCurrentAudioHaltsThePlatformsSounds) {
  Start();
  APPGlobalSetting::Instance().SoundOn = true;
  root->PlayOneShot("putcard");
  // Starting a sound does not itself stop others, so the single stop counted below comes from the
  // explicit call.
  ASSERT_EQ(platform.audio.stops, 0);
  root->StopCurrentAudio();
  EXPECT_EQ(platform.audio.stops, 1);
  root->PlayOneShot("collect");  // later sounds still play
  EXPECT_EQ(platform.audio.played.size(), 2u);
}

TEST_F(SoundTest, WithoutASoundFolderNothingPlays) {
  // Removed before the first sound is asked for, so the loading step meets a missing folder and
  // has to end in silence rather than an error.
  std::filesystem::remove_all(folder / "Sounds");
  Start();
  APPGlobalSetting::Instance().SoundOn = true;
  root->PlayOneShot("putcard");
  EXPECT_TRUE(platform.audio.played.empty());
}

}  // namespace
}  // namespace tessaly
