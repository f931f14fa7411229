#pragma once
// The theme catalogue and the task sequence. Locations 0 and 1 ship with the game; the others
// are theme packages downloaded one after another (each tried up to 11 times, 5 s apart).
// Each location is unlocked by a task; daily wins advance the current task, and completing it
// unlocks its theme, dates it and shows the task completion panel.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/OnlineServices.h"
#include "online/ServerConfigData.h"
#include "online/TaskType.h"
#include "records/DateTime.h"
#include "scene/Component.h"
#include "scene/Routine.h"
#include "scene/RoutineHandle.h"

namespace tessaly {

class AppStatisticsData;

class WorldmapManager : public Component {
 public:
  // Where a theme's package stands: on the device, waiting or being fetched (retries
  // included), or not coming (the queue gave up, or nothing asked for it).
  enum class ThemeDownload { Ready, Downloading, Failed };

  static constexpr int kLocalWorldmapCount = 2;
  static constexpr int kMostAttemptsCounted = 10;  // a location is tried once more than this

  struct Services {
    ContentServerLink server;
    std::function<AppStatisticsData&()> statistics;
    // The server configuration in force, or none.
    std::function<const std::optional<ServerConfigData>&()> config;
    // The network-aware current time.
    std::function<DateTime()> now;
    // Queues the task completion panel for a task just completed.
    std::function<void(int taskIndex)> showTaskCompletion;
    // A theme became ready, or the queue gave up (the style panel's map refreshes).
    std::function<void()> themesChanged;
    // Localised text by group and key, with a fallback.
    std::function<std::string(const std::string&, const std::string&, const std::string&)> text;
    double retryWaitSeconds = 5;
  };

  static WorldmapManager* Instance;

  explicit WorldmapManager(Services services);
  ~WorldmapManager() override;

  std::vector<TaskItem> TaskItemList;
  std::map<int, int> LocationTaskId;      // location -> task index
  std::map<int, int> ThemeBundleVersion;  // location -> expected package version
  int LastLocationId = 0;
  std::map<int, bool> LoadingThemeFinishedDict;
  std::deque<int> LoadBundleQueue;

  bool CheckThemeUnlocked(int taskId) const;
  // The theme's pictures are available (built in, or its package is on the device).
  bool CheckThemeResource(int location) const;
  // The package on disk is the version the configuration asks for.
  bool CheckThemeResourceNew(int location) const;
  bool CheckNextTask() const;
  bool CheckResourceAllLoaded() const;
  std::string GetTaskInfo(int taskIndex) const;
  int GetTaskTarget(int taskIndex) const;

  // Merges the server's task list and queues the packages not yet on the device.
  void InitTaskItems(const std::vector<TaskItem>& taskItems);
  // Reports progress of a kind; true when that completed the current task.
  bool UpdateTaskProcess(TaskType type);
  void UnlockReward(int taskIndex);
  // Starts the download queue (no second one while one runs); a new start after the
  // queue gave up gives each location its attempts again.
  void StartLoadThemeResource();
  ThemeDownload DownloadState(int location) const;
  // Queues a theme that is not coming again and restarts the queue (the player asked).
  void RetryThemeDownload(int location);

  bool IsLoadingBundle() const { return isLoadingBundle_; }
  int LoadCount() const { return loadCount_; }

 private:
  Routine LoadQueue();
  void LoadThemeBundle(int location);
  void BundleReady(int location);
  const TaskItem* CurrentTask() const;

  Services services_;
  RoutineHandle queue_;
  bool isLoadingBundle_ = false;
  int curLoadBundle_ = -1;
  int loadCount_ = 0;
  bool gaveUp_ = false;
};

}  // namespace tessaly
