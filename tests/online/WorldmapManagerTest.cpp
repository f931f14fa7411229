/*
 * Drives WorldmapManager through its queue of theme downloads and its task progress. InitTaskItems
 * merges the published tasks and queues the themes not yet present, which are then fetched in
 * order with retries. UpdateTaskProcess compares the win counter in the statistics with the
 * current task's target and reports a finished task through showTaskCompletion. The fixture's
 * callbacks record into its fields and use its manager pointer, so Create has to come before any
 * frames are run.
 */
#include "online/WorldmapManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "OnlineTestBed.h"
#include "support/FileText.h"

namespace tessaly::testing {
namespace {
namespace fs = std::filesystem;

// The configuration the test tree publishes.
ServerConfigData TreeConfig() {
  // ASSERT cannot be used in a function that returns a value, so a parse failure is recorded with
  // EXPECT and an empty configuration is returned instead of reading an empty optional.
  std::string error;
  auto config = ServerConfigData::Read(ReadText(ContentTree() / "Android" / "config"), error);
  EXPECT_TRUE(config) << error;
  return config.value_or(ServerConfigData{});
}

class WorldmapManagerTest : public ::testing::Test {
 protected:
  WorldmapManager* Create(const std::string& baseUrl, double retryWaitSeconds = 5) {
    WorldmapManager::Services services;
    services.retryWaitSeconds = retryWaitSeconds;
    services.server = {&bed.platform->Web(), baseUrl,
                       [] { return std::int64_t{638000000000000000}; }};
    services.statistics = [this]() -> AppStatisticsData& { return bed.statistics; };
    services.config = [this]() -> const std::optional<ServerConfigData>& { return config; };
    services.now = [] { return *DateTime::FromParts(2031, 3, 7, 20); };
    services.showTaskCompletion = [this](int task) { completed.push_back(task); };
    // The notice does not say which theme changed, so the ready flags are scanned and new ones
    // appended once. The order is exact as long as one theme at most becomes ready between two
    // notices; otherwise the dictionary's own order decides.
    services.themesChanged = [this] {
      ++themesChanged;
      for (const auto& [location, ready] : manager->LoadingThemeFinishedDict) {
        if (ready && std::find(readyOrder.begin(), readyOrder.end(), location) == readyOrder.end())
          readyOrder.push_back(location);
      }
    };
    // The manager fills in {0} itself. Any other key gives a question mark, so a wrong lookup
    // shows up in the text.
    services.text = [](const std::string&, const std::string& key, const std::string&) {
      return key == "Task.TaskDesc4" ? "Win {0} daily challenges" : "?";
    };
    manager = bed.node->AddComponent<WorldmapManager>(services);
    return manager;
  }
  // A queue that gave up keeps its entries, so in that case this runs to the time limit and
  // returns false.
  bool WaitForQueue(double seconds = 120) {
    return bed.RunUntil([&] { return manager->LoadBundleQueue.empty(); }, seconds);
  }
  // The counter has to rise before the call, because UpdateTaskProcess looks at the total in the
  // statistics and does not count its own calls.
  void WinDailies(int wins) {
    for (int i = 0; i < wins; ++i) {
      ++bed.statistics.DailyGameCount;
      manager->UpdateTaskProcess(TaskType::DailyGame);
    }
  }

  OnlineTestBed bed;
  std::optional<ServerConfigData> config = TreeConfig();
  WorldmapManager* manager = nullptr;
  std::vector<int> completed;
  std::vector<int> readyOrder;
  int themesChanged = 0;
};

TEST_F(WorldmapManagerTest, DownloadsEveryThemeInOrderAndKnowsThemAtTheNextStart) {
  Create(bed.StartServer());
  const auto& tasks = config->ServerTasks->TaskItem;
  manager->InitTaskItems(tasks);
  // The first two tasks need no download, so n tasks queue n - 2 themes, and the loop below starts
  // at index 2 to match.
  ASSERT_EQ(manager->LoadBundleQueue.size(), tasks.size() - 2);
  EXPECT_TRUE(WaitForQueue());
  EXPECT_TRUE(manager->CheckResourceAllLoaded());
  EXPECT_EQ(manager->LastLocationId, tasks.back().LocationIndex);
  for (std::size_t i = 2; i < tasks.size(); ++i) {
    const int location = tasks[i].LocationIndex;
    EXPECT_EQ(readyOrder[i - 2], location);
    EXPECT_TRUE(LocalFileHelper::ExistThemeFile(location));
    EXPECT_EQ(*bed.statistics.ThemeDownloadDic.Find(location), tasks[i].ThemeVersion);
    EXPECT_TRUE(LocalFileHelper::LoadThemeAssetBundle(location)->HasPicture("vertical"));
  }
  // Merging the same list again queues nothing.
  manager->InitTaskItems(tasks);
  EXPECT_TRUE(manager->LoadBundleQueue.empty());

  // The next start finds the packages on disk and downloads nothing, server or not.
  bed.server->Stop();
  // Destroying the node ends the old manager, while the bed's folder and statistics stay as the
  // next start would find them. Create adds to bed.node, hence the replacement.
  bed.node->Destroy();
  bed.node = bed.scene->CreateRoot("Next");
  readyOrder.clear();
  Create("http://127.0.0.1:9/");
  manager->InitTaskItems(tasks);
  EXPECT_TRUE(manager->LoadBundleQueue.empty());
  EXPECT_TRUE(manager->CheckResourceAllLoaded());
}

TEST_F(WorldmapManagerTest, RetriesAFailingThemeFiveSecondsApart) {
  Create(bed.StartServer({"--test-fail-first", "/Android/Theme/themeitem2=3"}));
  manager->InitTaskItems(config->ServerTasks->TaskItem);
  const double started = bed.Seconds();
  EXPECT_TRUE(bed.RunUntil([&] { return manager->CheckThemeResource(2); }, 60));
  EXPECT_EQ(manager->LoadCount(), 4);  // three failures, then the answer
  // Three failures bring three waits of 5 seconds, so the fourth attempt cannot come before 15
  // seconds.
  EXPECT_GE(bed.Seconds() - started, 15.0);
  EXPECT_TRUE(WaitForQueue());
}

TEST_F(WorldmapManagerTest, GivesUpAfterTheEleventhAttempt) {
  Create(bed.StartServer({"--test-fail-first", "/Android/Theme/themeitem2=100"}));
  manager->InitTaskItems(config->ServerTasks->TaskItem);
  // The condition is never true, so the full 70 seconds pass. Eleven attempts need ten waits, 50
  // seconds, which leaves room for a twelfth attempt to show itself.
  bed.RunUntil([] { return false; }, 70);
  EXPECT_EQ(manager->LoadCount(), 11);
  EXPECT_FALSE(manager->IsLoadingBundle());
  EXPECT_FALSE(manager->CheckThemeResource(2));
  ASSERT_GE(manager->LoadBundleQueue.size(), 2u);
  // The failing theme keeps its place at the head and blocks those behind it, so theme 3 is still
  // queued although nothing was wrong with it.
  EXPECT_EQ(manager->LoadBundleQueue[0], 2);
  EXPECT_EQ(manager->LoadBundleQueue[1], 3);
}

TEST_F(WorldmapManagerTest, AThemeThatDoesNotComeIsFailedAndComesWhenAskedAgain) {
  using State = WorldmapManager::ThemeDownload;
  // Eleven failures use up one whole round of attempts, so the twelfth request is the first to
  // succeed. The wait of 0.2 seconds shortens the ten pauses to about 2 seconds.
  Create(bed.StartServer({"--test-fail-first", "/Android/Theme/themeitem2=11"}), 0.2);
  manager->InitTaskItems(config->ServerTasks->TaskItem);
  EXPECT_EQ(manager->DownloadState(2), State::Downloading);
  EXPECT_EQ(manager->DownloadState(3), State::Downloading) << "waiting its turn";
  EXPECT_EQ(manager->DownloadState(0), State::Ready);
  ASSERT_TRUE(bed.RunUntil([&] { return manager->DownloadState(2) != State::Downloading; }, 60));
  EXPECT_EQ(manager->DownloadState(2), State::Failed) << "not downloading for ever after the queue gave up";
  // Theme 3 had not had its turn; it counts as failed because the queue it waits in has stopped.
  EXPECT_EQ(manager->DownloadState(3), State::Failed);
  EXPECT_EQ(themesChanged, 1) << "the map is told the queue gave up";

  // Naming theme 2 restarts the whole queue, which is why theme 3 arrives as well.
  manager->RetryThemeDownload(2);
  EXPECT_EQ(manager->DownloadState(2), State::Downloading);
  ASSERT_TRUE(WaitForQueue(60)) << "a new start gives each location its attempts again";
  EXPECT_EQ(manager->DownloadState(2), State::Ready);
  EXPECT_EQ(manager->DownloadState(3), State::Ready);
}

TEST_F(WorldmapManagerTest, APackageThatIsNotAnArchiveIsNeitherStoredNorReady) {
  // A tree whose theme 2 answer is damaged.
  const fs::path tree = bed.folder / "tree";
  fs::copy(ContentTree(), tree, fs::copy_options::recursive);
  // The text begins with the same two letters as a real zip file, so a check of those alone would
  // let it through.
  std::ofstream(tree / "Android" / "Theme" / "themeitem2", std::ios::trunc) << "PK not really";
  bed.server = std::make_unique<ContentServerProcess>(TESSALY_CONTENT_BINARY, tree.string());
  Create(bed.server->BaseUrl());
  manager->InitTaskItems(config->ServerTasks->TaskItem);
  // A second load shows that the first answer has already been received and turned down.
  bed.RunUntil([&] { return manager->LoadCount() >= 2; }, 30);
  EXPECT_FALSE(manager->CheckThemeResource(2));
  EXPECT_FALSE(LocalFileHelper::ExistThemeFile(2));
  EXPECT_EQ(bed.statistics.ThemeDownloadDic.Find(2), nullptr);
  EXPECT_EQ(manager->DownloadState(2), WorldmapManager::ThemeDownload::Downloading) << "still retrying";
  // At the default wait of 5 seconds the ten pauses take 50 seconds, well within this limit.
  ASSERT_TRUE(bed.RunUntil(
      [&] { return manager->DownloadState(2) != WorldmapManager::ThemeDownload::Downloading; }, 90));
  EXPECT_EQ(manager->DownloadState(2), WorldmapManager::ThemeDownload::Failed);
  EXPECT_EQ(manager->LoadCount(), 11);
}

TEST_F(WorldmapManagerTest, DailyWinsCompleteTheTasksInTurn) {
  Create("http://127.0.0.1:9/");
  // Only the built-in tasks: two wins complete the first, five the second, then nothing.
  WinDailies(1);
  EXPECT_TRUE(completed.empty());
  WinDailies(1);
  EXPECT_EQ(completed, std::vector<int>{0});
  EXPECT_EQ(bed.statistics.TaskCurrentIndex, 1);
  EXPECT_EQ(*bed.statistics.TaskDateDictionary.Find(0), "2031.3.7");
  // No win was added: the total is still 2 and the second task asks for 5, so the call changes
  // nothing.
  EXPECT_FALSE(manager->UpdateTaskProcess(TaskType::DailyGame));  // the panel closing: not met
  // The total goes from 2 to 5. Targets are measured against the running total, not against wins
  // since the last task.
  WinDailies(3);
  EXPECT_EQ(completed, (std::vector<int>{0, 1}));
  EXPECT_EQ(bed.statistics.TaskCurrentIndex, 2);
  // The index now points past the last built-in task, so ten more wins must neither complete
  // anything nor fail.
  WinDailies(10);
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_FALSE(manager->UpdateTaskProcess(TaskType::GameWinCount));
}

TEST_F(WorldmapManagerTest, ATaskWaitsForItsThemeAndDescribesItself) {
  Create("http://127.0.0.1:9/");
  manager->InitTaskItems(config->ServerTasks->TaskItem);  // nothing can download
  bed.statistics.TaskCurrentIndex = 2;
  // With so many wins counted, it is the theme that has not arrived that holds the task back.
  bed.statistics.DailyGameCount = 1000;
  EXPECT_FALSE(manager->UpdateTaskProcess(TaskType::DailyGame));
  EXPECT_EQ(
      manager->GetTaskInfo(2),
      "Win " + std::to_string(config->ServerTasks->TaskItem[2].TaskValue) + " daily challenges");
  EXPECT_EQ(manager->GetTaskTarget(1), 5);
}

}  // namespace
}  // namespace tessaly::testing
