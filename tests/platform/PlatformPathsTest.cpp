/*
 * Checks how the data and resource folders are chosen. The data folder choice reads its
 * environment through a lookup function, so the tests hand it a map and leave the real environment
 * alone. The resource folder choice depends on which folders exist, so those tests create real
 * ones in a scratch folder.
 */
#include "platform/PlatformPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "LogCapture.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace fs = std::filesystem;

namespace {
// The returned lookup keeps its own copy of the map. A missing name gives nullopt but an empty
// value gives an empty string, a difference the empty XDG_DATA_HOME case relies on.
EnvLookup FakeEnvironment(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}
}  // namespace

TEST(PlatformPathsTest, DataFolderChoice) {
  struct Case {
    const char* what;
    std::optional<fs::path> dataDir;
    std::map<std::string, std::string> env;
    fs::path expected;
  };
  const Case cases[] = {
      {"--data-dir wins", fs::path("/tmp/mine"), {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/tmp/mine"},
      {"XDG_DATA_HOME", std::nullopt, {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/tessaly"},
      {"HOME fallback", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/tessaly"},
      {"empty XDG ignored", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/tessaly"},
      {"relative XDG ignored", std::nullopt, {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/tessaly"},
      {"empty --data-dir ignored", fs::path(""), {{"HOME", "/home/p"}}, "/home/p/.local/share/tessaly"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDataFolder(c.dataDir, FakeEnvironment(c.env)), c.expected) << c.what;
  }
}

TEST(PlatformPathsTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
  // With an empty environment the home folder must come from elsewhere. It differs between
  // machines, so only the end of the path is checked.
  const fs::path folder = ChooseDataFolder(std::nullopt, FakeEnvironment({}));
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder.filename(), "tessaly");
  EXPECT_EQ(folder.parent_path().filename(), "share");
}

TEST(PlatformPathsTest, EnsureFolderCreatesParentsAndReportsWhatItCannotCreate) {
  TempFolder temp;
  EXPECT_TRUE(EnsureFolder(temp / "a/b/c"));
  EXPECT_TRUE(fs::is_directory(temp / "a/b/c"));
  EXPECT_TRUE(EnsureFolder(temp / "a/b/c"));  // already there
  { std::ofstream file(temp / "file"); }
  LogCapture log;
  // The path exists but is a plain file, which is not good enough. The next one fails because a
  // file cannot be a parent folder.
  EXPECT_FALSE(EnsureFolder(temp / "file"));
  EXPECT_FALSE(EnsureFolder(temp / "file/sub"));
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("cannot create data folder"));
}

TEST(PlatformPathsTest, ResourceFolderIsBesideTheBinaryFolderUnlessOverridden) {
  const fs::path binary = fs::read_symlink("/proc/self/exe");
  LogCapture log;
  // For a binary at /b/bin/test this expects /b/resources.
  EXPECT_EQ(FindResourceFolder(std::nullopt), binary.parent_path().parent_path() / "resources");
  TempFolder temp;
  // The lookup above logs or not depending on whether that folder exists, so its lines are dropped
  // first.
  log.Clear();
  EXPECT_EQ(FindResourceFolder(temp.Path()), temp.Path());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(FindResourceFolder(temp / "missing"), temp / "missing");
  EXPECT_TRUE(log.Contains("resource folder not found"));
}

TEST(PlatformPathsTest, ResourcesOfABuildTreeComeBeforeTheInstalledData) {
  TempFolder prefix;
  const fs::path bin = prefix / "bin";
  const fs::path installed = InstalledDataFolderFor(bin);
  EXPECT_EQ(installed, prefix / "share/tessaly");
  LogCapture log;
  // With neither folder present the build tree's path is still returned, together with a log line.
  EXPECT_EQ(ResourceFolderFor(bin), prefix / "resources");
  EXPECT_TRUE(log.Contains("resource folder not found"));

  fs::create_directories(installed);
  log.Clear();
  EXPECT_EQ(ResourceFolderFor(bin), installed);
  // Created second, so the result has to switch away from the installed folder that was just
  // found.
  fs::create_directories(prefix / "resources");
  EXPECT_EQ(ResourceFolderFor(bin), prefix / "resources");
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace tessaly
