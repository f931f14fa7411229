/*
 * Runs whole starts of the game against a local content server and checks what the configuration
 * sync leaves in memory, in the settings and on disk. Start adds a fresh WorldmapManager and
 * ServerConfigSync that share one server link, loads the cached copy, then fetches and pumps
 * frames until the work ends. Settings, statistics and the test folder belong to the fixture and
 * carry over from start to start. The ServerGameConfigHelper singleton also outlives a start, so a
 * test must reset it to imitate a new process.
 */
#include "online/ServerConfigSync.h"

#include <gtest/gtest.h>

#include <fstream>

#include "OnlineTestBed.h"
#include "online/ServerGameConfigHelper.h"
#include "online/WorldmapManager.h"
#include "records/APPGlobalSetting.h"

namespace tessaly::testing {
namespace {
namespace fs = std::filesystem;

class ServerConfigSyncTest : public ::testing::Test {
 protected:
  // The helper is shared by the whole process; clearing it before and after keeps one test's
  // configuration or thumbnails from satisfying the next.
  void SetUp() override { ServerGameConfigHelper::ResetInstance(); }
  void TearDown() override { ServerGameConfigHelper::ResetInstance(); }

  // One start of the game: the cached copy, then the fetch, until it and any thumbnail
  // download are done.
  void Start(const std::string& baseUrl) {
    // The counter gives each start its own root: Start1, then Start2. The earlier root is not
    // destroyed here; the worldmap and sync pointers simply move on to the newest components.
    Node* node = bed.scene->CreateRoot("Start" + std::to_string(++starts));
    ContentServerLink link{&bed.platform->Web(), baseUrl, [] { return std::int64_t{1}; }};
    WorldmapManager::Services map;
    map.server = link;
    map.statistics = [this]() -> AppStatisticsData& { return bed.statistics; };
    map.config = []() -> const std::optional<ServerConfigData>& {
      return ServerGameConfigHelper::Instance().NewConfigData;
    };
    map.now = [] { return DateTime{}; };
    worldmap = node->AddComponent<WorldmapManager>(map);
    ServerConfigSync::Services services;
    services.server = link;
    services.settings = [this]() -> APPGlobalSetting& { return settings; };
    services.worldmap = [this] { return worldmap; };
    services.thumbnailsChanged = [this] { ++thumbnailChanges; };
    sync = node->AddComponent<ServerConfigSync>(services);
    sync->LoadLocalServerConfig();
    sync->GetServerConfig();
    // Comparing with exactly 1 works because the sync component is new on each start.
    EXPECT_TRUE(
        bed.RunUntil([&] { return sync->FetchesDone() == 1 && !sync->ThumbnailLoading(); }));
  }
  // A missing file reads as an empty string, because a stream that failed to open yields no
  // characters.
  std::string Cache() const {
    std::ifstream in(bed.folder / ServerConfigSync::kCacheFile);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  OnlineTestBed bed;
  APPGlobalSetting settings = APPGlobalSetting::CreateFresh();
  WorldmapManager* worldmap = nullptr;
  ServerConfigSync* sync = nullptr;
  int starts = 0;
  int thumbnailChanges = 0;
};

TEST_F(ServerConfigSyncTest, FirstStartFetchesEverythingAndTheSecondReusesThePackage) {
  settings.ResourceVersion = -1;
  Start(bed.StartServer());
  auto& config = ServerGameConfigHelper::Instance().NewConfigData;
  ASSERT_TRUE(config);
  EXPECT_EQ(settings.NewPlayerNoAd, config->NoAdGameTime);
  EXPECT_EQ(settings.ResourceVersion, config->ResourceVersion);
  EXPECT_NE(Cache().find("<ServerConfigData>"), std::string::npos);
  EXPECT_TRUE(fs::exists(bed.folder / "global" / ServerConfigSync::kThumbnailFile));
  EXPECT_TRUE(ServerGameConfigHelper::Instance().ThemeThumbNailAB->HasPicture("themeindex2"));
  EXPECT_EQ(thumbnailChanges, 1);
  EXPECT_EQ(worldmap->TaskItemList.size(), config->ServerTasks->TaskItem.size());

  // Second start: same version, so the package on disk serves (a download would fail here).
  ServerGameConfigHelper::ResetInstance();
  bed.StartServer({"--test-fail-first", "/Android/themethumbnail=100"});
  Start(bed.server->BaseUrl());
  // Still 1 from the first start: loading the stored package brings the pictures back without
  // another change notice.
  EXPECT_EQ(thumbnailChanges, 1);
  ASSERT_TRUE(ServerGameConfigHelper::Instance().ThemeThumbNailAB);
  EXPECT_TRUE(ServerGameConfigHelper::Instance().ThemeThumbNailAB->HasPicture("themeindex2"));
  EXPECT_EQ(worldmap->TaskItemList.size(), config->ServerTasks->TaskItem.size());
}

TEST_F(ServerConfigSyncTest, ABrokenOrMissingDownloadKeepsTheGoodCache) {
  Start(bed.StartServer());
  const std::string good = Cache();
  // A copy by value, since the reset in the loop below discards the helper's own configuration.
  const auto goodConfig = ServerGameConfigHelper::Instance().NewConfigData;

  const fs::path tree = bed.folder / "tree";
  fs::copy(ContentTree(), tree, fs::copy_options::recursive);
  // The text stops before its closing tags and has a letter inside NoAdGameTime, so it cannot be
  // read as a complete configuration.
  std::ofstream(tree / "Android" / "config", std::ios::trunc)
      << "<ServerConfigData><NoAdGameTime>x";
  bed.server = std::make_unique<ContentServerProcess>(TESSALY_CONTENT_BINARY, tree.string());
  // The first pass gets the damaged answer, the second finds no server at all. Both rely on the
  // start above, which filled the cache they must fall back on.
  for (const std::string& url : {bed.server->BaseUrl(), std::string("http://127.0.0.1:9/")}) {
    ServerGameConfigHelper::ResetInstance();
    Start(url);
    EXPECT_EQ(Cache(), good) << url;
    EXPECT_EQ(ServerGameConfigHelper::Instance().NewConfigData, goodConfig) << url;
    EXPECT_EQ(worldmap->TaskItemList.size(), goodConfig->ServerTasks->TaskItem.size()) << url;
  }
}

TEST_F(ServerConfigSyncTest, ADamagedThumbnailPackageIsRefused) {
  const fs::path tree = bed.folder / "tree";
  fs::copy(ContentTree(), tree, fs::copy_options::recursive);
  std::ofstream(tree / "Android" / "themethumbnail", std::ios::trunc) << "not a zip";
  bed.server = std::make_unique<ContentServerProcess>(TESSALY_CONTENT_BINARY, tree.string());
  settings.ResourceVersion = -1;
  Start(bed.server->BaseUrl());
  // The version must not advance with a refused package, or a later start would see a matching
  // version with no package on disk to go with it.
  EXPECT_EQ(settings.ResourceVersion, -1);
  EXPECT_FALSE(fs::exists(bed.folder / "global" / ServerConfigSync::kThumbnailFile));
  EXPECT_FALSE(ServerGameConfigHelper::Instance().ThemeThumbNailAB);
  EXPECT_EQ(thumbnailChanges, 0);
}

}  // namespace
}  // namespace tessaly::testing
