/*
 * Keeps the list of theme tasks, fetches the theme packages they need and advances the player's
 * progress through them. InitTaskItems merges the server's tasks into the built-in ones and queues
 * locations whose package is not stored in the right version. LoadQueue then works on the front of
 * LoadBundleQueue, one download at a time, while LoadThemeBundle and BundleReady report back
 * through isLoadingBundle_ and the queue itself. UpdateTaskProcess refuses to complete a task
 * until its theme is ready, so downloads and progress meet there.
 */
#include "online/WorldmapManager.h"

#include <algorithm>

#include "online/WebWait.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "records/AppStatisticsData.h"
#include "records/LocalFileHelper.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

// The tasks of the two themes that ship with the game.
const std::vector<TaskItem> kLocalTaskItems = {
    {0, 0, static_cast<std::int32_t>(TaskType::DailyGame), 2, 1},
    {1, 1, static_cast<std::int32_t>(TaskType::DailyGame), 5, 1},
};

// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string FormatArgument(std::string text, const std::string& argument) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, argument);
  return text;
}

}  // namespace

WorldmapManager* WorldmapManager::Instance = nullptr;

WorldmapManager::WorldmapManager(Services services) : services_(std::move(services)) {
  // The first instance keeps the static pointer, and the destructor clears it only for that one.
  if (!Instance) Instance = this;
  for (const TaskItem& item : kLocalTaskItems) {
    TaskItemList.push_back(item);
    LocationTaskId[item.LocationIndex] = item.TaskIndex;
  }
  ThemeBundleVersion[0] = 1;
}

WorldmapManager::~WorldmapManager() {
  if (Instance == this) Instance = nullptr;
}

// Tasks are completed in order, so one index is enough: with TaskCurrentIndex 1, task 0 is
// unlocked and task 1 is not.
bool WorldmapManager::CheckThemeUnlocked(int taskId) const {
  return taskId < services_.statistics().TaskCurrentIndex;
}

// Answers from what this run has established, without looking at the disk; themes below
// kLocalWorldmapCount count as present at once.
bool WorldmapManager::CheckThemeResource(int location) const {
  if (location < kLocalWorldmapCount) return true;
  const auto found = LoadingThemeFinishedDict.find(location);
  return found != LoadingThemeFinishedDict.end() && found->second;
}

// Tells whether a stored package can be used as it is: the version saved at download must equal
// the one the configuration names, and the file must exist. Without a configuration or task list
// the answer is false, so the theme gets queued.
bool WorldmapManager::CheckThemeResourceNew(int location) const {
  const auto& config = services_.config();
  if (!config) {
    Log("ServerGameConfigHelper.Instance.NewConfigData is null");
    return false;
  }
  if (!config->ServerTasks) {
    Log("ServerTasks is null");
    return false;
  }
  const std::int32_t* saved = services_.statistics().ThemeDownloadDic.Find(location);
  for (const TaskItem& task : config->ServerTasks->TaskItem) {
    if (task.LocationIndex == location && saved && task.ThemeVersion == *saved) {
      return LocalFileHelper::ExistThemeFile(location);
    }
  }
  return false;
}

// Null once the last task is done, because the index then equals the list size. The pointer leads
// into TaskItemList and must not be kept across InitTaskItems, which may replace or move entries.
const TaskItem* WorldmapManager::CurrentTask() const {
  const int current = services_.statistics().TaskCurrentIndex;
  if (current < 0 || current >= static_cast<int>(TaskItemList.size())) return nullptr;
  return &TaskItemList[static_cast<std::size_t>(current)];
}

bool WorldmapManager::CheckNextTask() const {
  const TaskItem* task = CurrentTask();
  return task && CheckThemeResource(task->LocationIndex);
}

bool WorldmapManager::CheckResourceAllLoaded() const {
  return std::all_of(TaskItemList.begin(), TaskItemList.end(),
                     [this](const TaskItem& t) { return CheckThemeResource(t.LocationIndex); });
}

std::string WorldmapManager::GetTaskInfo(int taskIndex) const {
  if (taskIndex < 0 || taskIndex >= static_cast<int>(TaskItemList.size())) return {};
  const TaskItem& task = TaskItemList[static_cast<std::size_t>(taskIndex)];
  // The task type picks the text: type 4 looks up "Task.TaskDesc4". With the fallback and a target
  // of 2 the result is "Win 2 daily challenges".
  const std::string key = "Task.TaskDesc" + std::to_string(task.TaskType);
  const std::string fallback = "Win {0} daily challenges";
  const std::string text = services_.text ? services_.text("UI", key, fallback) : fallback;
  return FormatArgument(text, std::to_string(task.TaskValue));
}

int WorldmapManager::GetTaskTarget(int taskIndex) const {
  if (taskIndex < 0 || taskIndex >= static_cast<int>(TaskItemList.size())) return 0;
  return TaskItemList[static_cast<std::size_t>(taskIndex)].TaskValue;
}

// Merges by TaskIndex: an index inside the list replaces an entry, any other is appended. With the
// two built-in tasks and a server list numbered 0, 1, 2, the first two are replaced and the third
// is added.
void WorldmapManager::InitTaskItems(const std::vector<TaskItem>& taskItems) {
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    const TaskItem& item = taskItems[i];
    if (item.TaskIndex >= 0 && item.TaskIndex < static_cast<int>(TaskItemList.size())) {
      // Replaces the entry at the place the entry now at i names (i itself when in order).
      const std::size_t at = i < TaskItemList.size()
                                 ? static_cast<std::size_t>(TaskItemList[i].TaskIndex)
                                 : static_cast<std::size_t>(item.TaskIndex);
      // The clamp is needed because the index stored in an entry comes from the document and may
      // lie beyond the list.
      TaskItemList[std::min(at, TaskItemList.size() - 1)] = item;
    } else {
      TaskItemList.push_back(item);
    }
    // The list cannot be empty here, since the branch above has either replaced an entry or
    // appended one.
    const TaskItem& entry = TaskItemList[std::min(i, TaskItemList.size() - 1)];
    LocationTaskId[entry.LocationIndex] = entry.TaskIndex;
    ThemeBundleVersion[entry.LocationIndex] = item.ThemeVersion;
  }
  for (const TaskItem& entry : TaskItemList) {
    LastLocationId = std::max(LastLocationId, entry.LocationIndex);
    const int location = entry.LocationIndex;
    // Locations already finished or waiting are skipped, so a repeated merge does not queue a
    // theme twice.
    if (location < kLocalWorldmapCount || LoadingThemeFinishedDict.contains(location) ||
        std::find(LoadBundleQueue.begin(), LoadBundleQueue.end(), location) !=
            LoadBundleQueue.end())
      continue;
    if (CheckThemeResourceNew(location)) {
      LoadingThemeFinishedDict[location] = true;
    } else {
      LoadBundleQueue.push_back(location);
    }
  }
  StartLoadThemeResource();
}

void WorldmapManager::StartLoadThemeResource() {
  // A running queue needs no restart: LoadQueue looks at LoadBundleQueue again on every turn and
  // finds the new entries itself.
  if (queue_.IsRunning()) return;
  loadCount_ = 0;
  // Queued locations are never -1, so the first attempt after a start is not taken for a repeat
  // and does not wait.
  curLoadBundle_ = -1;
  gaveUp_ = false;
  queue_ = GetNode().StartRoutine(LoadQueue());
}

// A theme waiting behind others also counts as Downloading. Failed covers the rest, including a
// location that was never queued, which is why RetryThemeDownload may have to add it.
WorldmapManager::ThemeDownload WorldmapManager::DownloadState(int location) const {
  if (CheckThemeResource(location)) return ThemeDownload::Ready;
  const bool queued =
      std::find(LoadBundleQueue.begin(), LoadBundleQueue.end(), location) != LoadBundleQueue.end();
  return queued && !gaveUp_ && queue_.IsRunning() ? ThemeDownload::Downloading : ThemeDownload::Failed;
}

void WorldmapManager::RetryThemeDownload(int location) {
  if (DownloadState(location) != ThemeDownload::Failed) return;
  Log("theme " + std::to_string(location) + " asked for again");
  if (std::find(LoadBundleQueue.begin(), LoadBundleQueue.end(), location) == LoadBundleQueue.end())
    LoadBundleQueue.push_back(location);
  StartLoadThemeResource();
  if (services_.themesChanged) services_.themesChanged();
}

// A failed theme stays at the front, and that is how a repeat is recognised: the same front as
// last time raises loadCount_ and waits, a new front starts again at 1.
Routine WorldmapManager::LoadQueue() {
  while (!LoadBundleQueue.empty()) {
    // Another download is still open, so look again next frame; this keeps to one package at a
    // time.
    if (isLoadingBundle_) {
      co_await NextFrame();
      continue;
    }
    // Tested before the count is raised, so the last attempt is number kMostAttemptsCounted + 1: a
    // limit of 3 would allow four.
    if (loadCount_ > kMostAttemptsCounted) {
      // The rest waits for the next merge or the player's retry.
      Log("theme downloads given up after " + std::to_string(loadCount_) + " attempts");
      // Set before the callback, because this routine has not ended yet and DownloadState would
      // otherwise still report Downloading to a listener that asks.
      gaveUp_ = true;
      if (services_.themesChanged) services_.themesChanged();
      co_return;
    }
    if (LoadBundleQueue.front() == curLoadBundle_) {
      ++loadCount_;
      co_await WaitSeconds(services_.retryWaitSeconds);
    } else {
      loadCount_ = 1;
    }
    curLoadBundle_ = LoadBundleQueue.front();
    Log("try load bundle: " + std::to_string(curLoadBundle_) + " count " +
        std::to_string(loadCount_));
    isLoadingBundle_ = true;
    LoadThemeBundle(curLoadBundle_);
    co_await NextFrame();
  }
}

void WorldmapManager::LoadThemeBundle(int location) {
  // Looked up with contains first, as indexing alone would insert an entry. The version is fixed
  // when the request starts and travels with it into the routine.
  const int version = ThemeBundleVersion.contains(location) ? ThemeBundleVersion[location] : 0;
  auto request = services_.server.web->Get(
      services_.server.UncachedUrl("Android/Theme/themeitem" + std::to_string(location)));
  GetNode().StartRoutine([this, request, location, version]() -> Routine {
    co_await WaitForRequest(request);
    if (!request->Error().empty()) {
      Log("theme " + std::to_string(location) + " download failed: " + request->Error());
      // Clearing the flag without removing the location is what makes LoadQueue try again; left
      // set, the queue would wait without end.
      isLoadingBundle_ = false;
      co_return;
    }
    std::string error;
    auto package = ResourcePackage::OpenFromBytes(request->Bytes(), &error);
    if (!package) {
      // Not stored, so a damaged answer never replaces anything and is tried again.
      Log("theme " + std::to_string(location) + " is not a package: " + error);
      isLoadingBundle_ = false;
      co_return;
    }
    package->Unload();
    // The package was opened just to prove that the bytes read; the raw bytes are what is stored.
    // The version is noted only after a successful save, since CheckThemeResourceNew compares it
    // to decide whether the stored file is current.
    if (LocalFileHelper::SaveThemeAssetBundle(location, request->Bytes())) {
      services_.statistics().ThemeDownloadDic.Set(location, version);
    } else {
      Log("save theme bgRes ERROR themeIndex: " + std::to_string(location));
    }
    BundleReady(location);
  });
}

// The finished mark, the queue and the flag are settled before themesChanged is called, so a
// listener that asks DownloadState gets Ready.
void WorldmapManager::BundleReady(int location) {
  LoadingThemeFinishedDict[location] = true;
  if (!LoadBundleQueue.empty() && LoadBundleQueue.front() == location) LoadBundleQueue.pop_front();
  isLoadingBundle_ = false;
  if (services_.themesChanged) services_.themesChanged();
  if (CheckResourceAllLoaded()) Log("All theme resources Loaded");
}

// Returns true only when this call completes the current task, and completes one task at most. It
// does nothing while the type differs or the theme is not ready.
bool WorldmapManager::UpdateTaskProcess(TaskType type) {
  Log("Udpate Type: " + TaskTypeName(type));
  const TaskItem* task = CurrentTask();
  if (!task) return false;
  if (static_cast<std::int32_t>(type) != task->TaskType) return false;
  if (!CheckThemeResource(task->LocationIndex)) return false;
  AppStatisticsData& statistics = services_.statistics();
  // Progress is copied from the running total, which is not reset between tasks. With the built-in
  // targets, task 0 completes at 2 and task 1 at 5, so three further games are needed.
  statistics.TaskProcessCurrent = statistics.DailyGameCount;
  if (statistics.TaskProcessCurrent < task->TaskValue) return false;
  UnlockReward(task->TaskIndex);
  return true;
}

void WorldmapManager::UnlockReward(int taskIndex) {
  Log("UnlockReward >>> taskIndex: " + std::to_string(taskIndex));
  AppStatisticsData& statistics = services_.statistics();
  // Moving the index on is the unlock itself, as CheckThemeUnlocked compares against it.
  statistics.TaskCurrentIndex = taskIndex + 1;
  statistics.TaskProcessCurrent = statistics.DailyGameCount;
  const DateTime now = services_.now();
  // The date is stored without padding, for example "2024.3.7".
  statistics.TaskDateDictionary.Set(taskIndex, std::to_string(now.Year()) + "." +
                                                   std::to_string(now.Month()) + "." +
                                                   std::to_string(now.Day()));
  // Shown last, when the statistics already hold the new state.
  if (services_.showTaskCompletion) services_.showTaskCompletion(taskIndex);
}

}  // namespace tessaly
