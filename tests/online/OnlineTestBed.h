#pragma once
// A headless platform (real web requests, simulated clock) with a scene and one node for the
// online components, a scratch data folder, a statistics record of the test's own and the
// real content server on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformFactory.h"
#include "records/AppStatisticsData.h"
#include "records/DateTime.h"
#include "records/LocalFileHelper.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"

namespace tessaly::testing {

// The small tree ctest builds before the tests that need it; a test run by hand before that
// says how to build it.
inline std::filesystem::path ContentTree() {
  const std::filesystem::path tree = TESSALY_TEST_CONTENT_TREE;
  if (!std::filesystem::is_directory(tree)) {
    ADD_FAILURE() << "no test content tree at " << tree.string()
                  << ": build it with `ctest -R ContentTreeBuild` in the build folder";
  }
  return tree;
}

class OnlineTestBed {
 public:
  // shared: a data folder another bed made (a restart of the game), kept when this one ends.
  explicit OnlineTestBed(const std::filesystem::path& shared = {}) {
    folder = shared.empty() ? ownFolder_.emplace().Path() : shared;
    PlatformOptions options;
    options.dataDir = folder;
    std::string error;
    platform = CreateHeadlessPlatform(options, error);
    EXPECT_TRUE(platform) << error;
    LocalFileHelper::SetDataFolder(folder);
    LocalFileHelper::ClearThemeCache();
    scene = std::make_unique<Scene>();
    node = scene->CreateRoot("Online");
  }
  ~OnlineTestBed() {
    scene.reset();
    platform.reset();
  }

  // Starts the real server over the test tree with these test options.
  std::string StartServer(const std::vector<std::string>& options = {}) {
    server = std::make_unique<ContentServerProcess>(TESSALY_CONTENT_BINARY, ContentTree().string(),
                                                    options);
    EXPECT_FALSE(server->BaseUrl().empty());
    return server->BaseUrl();
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene->RunFrame(*platform);
  }
  // Runs frames until done() holds or the simulated time limit passes; false on the limit.
  bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
    const double end = platform->RealTimeSinceStart() + seconds;
    while (!done()) {
      if (platform->RealTimeSinceStart() >= end) return false;
      scene->RunFrame(*platform);
    }
    return true;
  }
  double Seconds() const { return platform->RealTimeSinceStart(); }

  std::filesystem::path folder;
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Scene> scene;
  Node* node = nullptr;
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  std::unique_ptr<ContentServerProcess> server;

 private:
  std::optional<TempFolder> ownFolder_;  // removed when the bed goes
};

}  // namespace tessaly::testing
