/*
 * Exercises saving and loading of config texts and of theme and global packages below one data
 * folder. Saves go through a temporary file beside the target, so a failed write leaves the old
 * file readable, and names that lead out of the folder are refused. Theme packages also pass
 * through a cache shared by the whole process, which the fixture empties around each test. Whether
 * a package may be unloaded depends on the background index in APPGlobalSetting.
 */
#include "records/LocalFileHelper.h"

#include "RecordsTestSupport.h"
#include "TestZip.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

class LocalFileHelperTest : public test::RecordsTest {
 protected:
  void SetUp() override {
    // The base fixture goes first: it resets the settings that the background test changes later.
    RecordsTest::SetUp();
    LocalFileHelper::SetDataFolder(folder);
    // The cache is static, so a theme number opened by an earlier test could otherwise be answered
    // with that test's package.
    LocalFileHelper::ClearThemeCache();
  }
  void TearDown() override {
    LocalFileHelper::ClearThemeCache();
    RecordsTest::TearDown();
  }
  void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the bytes are on file before the next read.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> FolderNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Has to stand before folder, which is initialised from it; members are initialised in the order
  // of declaration.
  const TempFolder scratch;
  const std::filesystem::path folder = scratch.Path();
};

TEST_F(LocalFileHelperTest, ConfigTextComesBackLineByLine) {
  EXPECT_TRUE(LocalFileHelper::SaveConfig("config_v2", "<ServerConfigData />"));
  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), "<ServerConfigData />\n");
  EXPECT_TRUE(LocalFileHelper::SaveConfig("config_v2", "replaced"));
  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), "replaced\n");
  EXPECT_EQ(FolderNames(folder),
            std::vector<std::string>{"config_v2"});  // no temporary left behind

  struct Case {
    const char* raw;
    const char* read;
  };
  // CR LF, a lone CR and LF each end a line, and every line comes back with one LF: "a\rb\r" reads
  // as "a\nb\n". An empty file gives an empty text, unlike a missing file, which gives no text at
  // all.
  const Case cases[] = {
      {"", ""},        {"a", "a\n"}, {"a\n", "a\n"}, {"a\r\nb", "a\nb\n"}, {"a\rb\r", "a\nb\n"},
      {"\n\n", "\n\n"}};
  for (const auto& c : cases) {
    WriteRaw(folder / "raw", c.raw);
    EXPECT_EQ(LocalFileHelper::LoadConfig("raw"), c.read) << c.raw;
  }
}

TEST_F(LocalFileHelperTest, AMissingConfigIsNoTextAndNoMessage) {
  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), std::nullopt);
  EXPECT_TRUE(log.lines.empty());
}

// What lies where a file should be and is no file of ours is logged and not read (a huge one
// would stall the start); it stays for the next save or download to replace.
TEST_F(LocalFileHelperTest, AFolderOrAHugeFileInAFilesPlaceIsLoggedAndNotRead) {
  const auto huge = [](const std::filesystem::path& path) {
    // resize_file works only on an existing file, so an empty one is made first. 3 << 30 is the
    // 3221225472 bytes named in the expected log lines.
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, std::uintmax_t{3} << 30);  // sparse: costs no disk
  };
  // Used twice: as the folder of the global packages and, further down, as a config name that
  // leads to a folder.
  std::filesystem::create_directories(folder / "global");
  std::filesystem::create_directories(folder / "theme" / "theme4");
  huge(folder / "config_v2");
  huge(folder / "theme" / "theme5");
  std::filesystem::create_directories(folder / "global" / "themethumbnail");

  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), std::nullopt);
  EXPECT_TRUE(log.Contains("config_v2: 3221225472 bytes is too large"));
  EXPECT_EQ(LocalFileHelper::LoadConfig("global"), std::nullopt);
  EXPECT_TRUE(log.Contains("global: it is not a file"));
  EXPECT_FALSE(LocalFileHelper::LoadGlobalAssetBundle("themethumbnail"));
  EXPECT_TRUE(log.Contains("themethumbnail: it is not a file"));
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(4));
  EXPECT_TRUE(log.Contains("theme4: it is not a file"));
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(5));
  EXPECT_TRUE(log.Contains("theme5: 3221225472 bytes is too large"));

  // Saving puts a normal file in place of the huge one, so an unreadable config does not block
  // later saves.
  EXPECT_TRUE(LocalFileHelper::SaveConfig("config_v2", "<ServerConfigData />"));
  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), "<ServerConfigData />\n");
}

TEST_F(LocalFileHelperTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(LocalFileHelper::SaveConfig("config_v2", "good"));
  // A folder where the temporary file would go makes the new write fail before the rename.
  std::filesystem::create_directory(folder / "config_v2.tmp");
  EXPECT_FALSE(LocalFileHelper::SaveConfig("config_v2", "new"));
  // The added line feed comes from reading line by line; the stored text is still "good".
  EXPECT_EQ(LocalFileHelper::LoadConfig("config_v2"), "good\n");
  EXPECT_TRUE(log.Contains("SaveConfig config_v2 found error"));

  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(3, {1, 2, 3}));
  // Packages use the same scheme as configs, with the temporary file named after the target plus
  // ".tmp" in the same folder.
  std::filesystem::create_directory(folder / "theme" / "theme3.tmp");
  EXPECT_FALSE(LocalFileHelper::SaveThemeAssetBundle(3, {9}));
  EXPECT_EQ(test::ReadFileBytes(folder / "theme" / "theme3"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("SaveAssetBundleError theme3,"));
}

TEST_F(LocalFileHelperTest, PackagesAreSavedInTheirFolders) {
  EXPECT_FALSE(LocalFileHelper::ExistThemeFile(12));
  const auto zip = test::MakeZip({{"horizontal.png", "H"}});
  // The test creates neither the theme nor the global folder, so a save has to succeed without
  // their being prepared.
  EXPECT_TRUE(LocalFileHelper::SaveThemeAssetBundle(12, zip));
  EXPECT_TRUE(LocalFileHelper::ExistThemeFile(12));
  EXPECT_EQ(test::ReadFileBytes(folder / "theme" / "theme12"), zip);
  EXPECT_TRUE(LocalFileHelper::SaveGlobalAssetBundle("themethumbnail",
                                                     test::MakeZip({{"themeindex2.png", "T"}})));
  auto thumbnails = LocalFileHelper::LoadGlobalAssetBundle("themethumbnail");
  ASSERT_TRUE(thumbnails);
  EXPECT_TRUE(thumbnails->HasPicture("themeindex2"));
}

TEST_F(LocalFileHelperTest, NamesThatLeaveTheirFolderAreRefused) {
  // A sibling of the data folder, tried as an absolute path and through "..". Joining an absolute
  // path to a folder with std::filesystem discards the folder, so such a name would escape without
  // any "..".
  const auto outside = folder.parent_path() / (folder.filename().string() + "-outside");
  for (const std::string& name : {outside.string(), std::string("../") + outside.filename().string(),
                                 std::string("sub/../../x"), std::string("..")}) {
    // Cleared for each name, so that a refusal logged for an earlier name cannot satisfy the check
    // below.
    log.lines.clear();
    EXPECT_FALSE(LocalFileHelper::SaveConfig(name, "text")) << name;
    EXPECT_EQ(LocalFileHelper::LoadConfig(name), std::nullopt) << name;
    EXPECT_FALSE(LocalFileHelper::SaveGlobalAssetBundle(name, {1, 2})) << name;
    EXPECT_FALSE(LocalFileHelper::LoadGlobalAssetBundle(name)) << name;
    EXPECT_TRUE(log.Contains("refusing file name")) << name;
  }
  // The return values alone would not show that nothing was written before the refusal.
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(LocalFileHelper::SaveConfig("", "text"));
  // A name with dots that is not a ".." part stays inside and is kept.
  EXPECT_TRUE(LocalFileHelper::SaveConfig("config..v2", "kept"));
  EXPECT_EQ(LocalFileHelper::LoadConfig("config..v2"), "kept\n");
}

TEST_F(LocalFileHelperTest, MissingAndBrokenPackagesAreLoggedAndGiveNothing) {
  EXPECT_FALSE(LocalFileHelper::LoadGlobalAssetBundle("themethumbnail"));
  EXPECT_TRUE(log.Contains("don't exist: " + (folder / "global" / "themethumbnail").string()));
  // Saving does not look at the content: four bytes that are no archive are stored, and only
  // loading finds out.
  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(5, {'n', 'o', 'p', 'e'}));
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(5));
  EXPECT_TRUE(log.Contains("ab is null"));
}

TEST_F(LocalFileHelperTest, ThemePackagesAreOpenedOnceUntilUnloaded) {
  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(4, test::MakeZip({{"horizontal.png", "old"}})));
  auto first = LocalFileHelper::LoadThemeAssetBundle(4);
  ASSERT_TRUE(first);
  // The file changes on disk; the cache still answers with the package already open.
  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(4, test::MakeZip({{"horizontal.png", "new"}})));
  // Compares the handles, not the contents: the save just before did not replace the open package.
  EXPECT_EQ(LocalFileHelper::LoadThemeAssetBundle(4), first);

  // Unloading closes the package and also takes it out of the cache, so the next load opens the
  // file again and sees the new picture.
  LocalFileHelper::UnLoadThemeAssetBundle(first);
  EXPECT_FALSE(first->IsLoaded());
  auto second = LocalFileHelper::LoadThemeAssetBundle(4);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->LoadPicture("horizontal"), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
}

TEST_F(LocalFileHelperTest, ThePackageOfTheBackgroundOnShowStaysLoaded) {
  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(3, test::MakeZip({{"vertical.png", "V"}})));
  struct Case {
    std::int32_t background;
    bool staysLoaded;
  };
  // With theme 3 loaded, 2003 and 1003 both count as its background. 2004 belongs to a different
  // theme, and the bare number 3 does not match, so both let the package go.
  for (const Case c : {Case{2003, true}, Case{1003, true}, Case{2004, false}, Case{3, false}}) {
    // A package kept loaded by the previous case would otherwise still be in the cache.
    LocalFileHelper::ClearThemeCache();
    APPGlobalSetting::Instance().CardBackgroundIndex = c.background;
    auto package = LocalFileHelper::LoadThemeAssetBundle(3);
    ASSERT_TRUE(package);
    LocalFileHelper::UnLoadThemeAssetBundle(package);
    EXPECT_EQ(package->IsLoaded(), c.staysLoaded) << c.background;
    // Loading again tells the two outcomes apart: a kept package is the same handle, an unloaded
    // one is opened anew.
    EXPECT_EQ(LocalFileHelper::LoadThemeAssetBundle(3) == package, c.staysLoaded) << c.background;
  }
}

TEST_F(LocalFileHelperTest, AThemeDownloadedAfterAMissIsFound) {
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(7));
  // The repeat makes sure that a miss already seen once does not stick after the save that
  // follows.
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(7));
  ASSERT_TRUE(LocalFileHelper::SaveThemeAssetBundle(7, test::MakeZip({{"vertical.png", "V"}})));
  EXPECT_TRUE(LocalFileHelper::LoadThemeAssetBundle(7));
  // A cached miss never stands for a package: a file that appears by any way is opened.
  EXPECT_FALSE(LocalFileHelper::LoadThemeAssetBundle(8));
  const auto zip = test::MakeZip({{"a.png", "A"}});
  // Written past the helper, so no save can tell the cache about the new file. The theme folder
  // already exists because theme 7 was saved above.
  WriteRaw(folder / "theme" / "theme8", std::string(zip.begin(), zip.end()));
  EXPECT_TRUE(LocalFileHelper::LoadThemeAssetBundle(8));
}

}  // namespace
}  // namespace tessaly
