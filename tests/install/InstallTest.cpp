// Installs this build into a fresh prefix as `cmake --install` and the Debian package do, and
// starts the installed game headless from there, away from the source and build trees.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/CommandRun.h"

namespace {

namespace fs = std::filesystem;

using tessaly::testing::RunCommand;

// The single quotes keep the shell from splitting a path at spaces or expanding anything in it.
// The path itself must not contain a single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Each test works in a temporary folder of its own, with the installed prefix, the run folder, the
// package and the unpacked tree all below it, so nothing is shared between tests.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tessaly-install-XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the folder, so it needs a writable
    // buffer; the string then holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Setting the variable to any value keeps the folder for inspection. The error code overload
    // keeps a failed removal from throwing out of the teardown.
    if (!std::getenv("TESSALY_KEEP_INSTALL")) fs::remove_all(folder_, ignored);
  }

  fs::path Install() {
    const fs::path prefix = folder_ / "prefix";
    auto install = RunCommand(std::string(TESSALY_CMAKE) + " --install " + Quoted(TESSALY_BUILD_DIR) +
                       " --prefix " + Quoted(prefix));
    // A function that returns a value cannot use ASSERT, so after a failed install the prefix is
    // still returned and the caller's checks go on to report what is absent.
    EXPECT_EQ(install.status, 0) << install.output;
    return prefix;
  }

  // Starts `binary` headless in a folder of its own on a new one-suit game with a short
  // script: the opening deal, a dump of the table and a screenshot. Returns the dump, empty
  // when the run failed.
  nlohmann::json PlayOpeningDeal(const fs::path& binary) {
    const fs::path run = folder_ / "run";
    fs::create_directories(run);
    // The stream closes at the end of this statement, so the script is complete before the game
    // starts. The wait comes first so that the opening deal has finished when the table is dumped.
    std::ofstream(run / "script.txt") << "wait 3s\ndump " << (run / "table.json").string()
                                      << "\nscreenshot " << (run / "table.png").string() << "\n";
    // The change of folder makes the relative names "data" and "script.txt" resolve inside the run
    // folder, and the game does not start if it fails.
    auto game = RunCommand("cd " + Quoted(run) + " && " + Quoted(binary) +
                    " --headless --mode 1 --data-dir data --script script.txt");
    EXPECT_EQ(game.status, 0) << game.output;
    // Every picture, sound, text and font came from the installed data: the loaders log each
    // one they do not find.
    std::string log = game.output;
    // Lower case makes the search below independent of capitals. The cast to unsigned char is
    // needed because tolower is undefined for negative character values.
    for (char& c : log) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* complaint : {"not found", "no picture", "no sprite", "no sound", "no font",
                                  "no art manifest", "cannot"}) {
      EXPECT_EQ(log.find(complaint), std::string::npos) << complaint << " in\n" << game.output;
    }
    // A missing screenshot counts as 0 bytes and fails the check, where file_size would throw.
    EXPECT_GT(fs::exists(run / "table.png") ? fs::file_size(run / "table.png") : 0, 100000u)
        << "the screenshot should show a dressed table";
    if (!fs::exists(run / "table.json")) return {};
    return nlohmann::json::parse(std::ifstream(run / "table.json"));
  }

  static int CardsOnTheTable(const nlohmann::json& table) {
    int cards = 0;
    for (const auto& column : table.value("columns", nlohmann::json::array())) {
      cards += static_cast<int>(column["cards"].size());
    }
    return cards;
  }

  fs::path folder_;
};

// What a player's menu, package manager and `man` look for.
std::vector<std::string> ExpectedFiles() {
  // The paths are relative to the install prefix.
  std::vector<std::string> files = {
      "bin/tessaly",
      "bin/tessaly-solve",
      "bin/tessaly-gen-deals",
      "share/applications/org.tessaly.Tessaly.desktop",
      "share/metainfo/org.tessaly.Tessaly.metainfo.xml",
      "share/man/man6/tessaly.6",
      "share/man/man1/tessaly-solve.1",
      "share/man/man1/tessaly-gen-deals.1",
      "share/tessaly/Fonts/fonts.txt",
      "share/tessaly/Fonts/MuseoSans_700.ttf",
      "share/tessaly/Fonts/Fallback/NotoSansCJK-Regular.ttc",
      "share/tessaly/Sounds/putcard.wav",
      "share/tessaly/LocalizationConfig.json",
      "share/tessaly/Textures/GameScreen/background_0_v.png",
  };
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    files.push_back("share/icons/hicolor/" + square + "/apps/tessaly.png");
  }
  // The macro is used as an ordinary expression, so the build must define it as a value such as 0
  // or 1 in either case.
  if (TESSALY_HAS_CONTENT_SERVER) {
    files.push_back("bin/tessaly-content");
    files.push_back("share/man/man1/tessaly-content.1");
    files.push_back("share/tessaly/ServerThemes/themethumbnail/themeindex2.png");
  }
  return files;
}

TEST_F(InstallTest, TheInstalledGamePlaysFromItsPrefix) {
  const fs::path prefix = Install();
  for (const auto& file : ExpectedFiles()) {
    // exists() follows the font links to the system's font files.
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  EXPECT_FALSE(fs::exists(prefix / "share/tessaly/ServerThemes") && !TESSALY_HAS_CONTENT_SERVER)
      << "the theme pictures belong to the content server";

  auto version = RunCommand(Quoted(prefix / "bin/tessaly") + " --version");
  // The comparison is exact, so a single extra line of output at start-up fails it.
  EXPECT_EQ(version.output, "tessaly " + std::string(TESSALY_VERSION) + "\n");

  const auto table = PlayOpeningDeal(prefix / "bin/tessaly");
  EXPECT_EQ(table.value("status", ""), "Playing");
  // The opening deal gives four columns six cards and the other six columns five: 24 + 30 = 54,
  // face-down cards included.
  EXPECT_EQ(CardsOnTheTable(table), 54);
}

TEST_F(InstallTest, MenuEntryMetadataAndManualPagesValidate) {
  const fs::path prefix = Install();
  const fs::path share = prefix / "share";
  auto desktop = RunCommand("desktop-file-validate " + Quoted(share / "applications/org.tessaly.Tessaly.desktop"));
  EXPECT_EQ(desktop.status, 0) << desktop.output;
  // The validator can print warnings and still exit with 0, so the output has to be empty as well.
  EXPECT_EQ(desktop.output, "");
  // Without network access the result does not depend on whether the links in the metadata can be
  // reached.
  auto metainfo = RunCommand("appstreamcli validate --no-net " + Quoted(share / "metainfo/org.tessaly.Tessaly.metainfo.xml"));
  EXPECT_EQ(metainfo.status, 0) << metainfo.output;
  for (const auto& page : fs::recursive_directory_iterator(share / "man")) {
    // The recursive walk also yields the section folders, such as man1 and man6, which are not
    // pages.
    if (!page.is_regular_file()) continue;
    // groff reports every macro or escape it does not understand.
    auto check = RunCommand("groff -t -man -ww -z -Tutf8 " + Quoted(page.path()));
    EXPECT_EQ(check.status, 0) << page.path();
    // The -z option suppresses the formatted page, so anything printed is a complaint.
    EXPECT_EQ(check.output, "") << page.path();
    // A placeholder still in the page means the version was not filled in. With no match grep
    // prints 0 but exits with 1, so the output is compared and not the status.
    EXPECT_EQ(RunCommand("grep -c @VERSION@ " + Quoted(page.path())).output, "0\n") << page.path();
  }
}

TEST_F(InstallTest, ThePackageDependsOnDebianPackagesAndItsGameRuns) {
  auto pack = RunCommand(std::string(TESSALY_CPACK) + " -G DEB -B " + Quoted(folder_ / "package") +
                  " --config " + Quoted(fs::path(TESSALY_BUILD_DIR) / "CPackConfig.cmake"));
  ASSERT_EQ(pack.status, 0) << pack.output;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(folder_ / "package")) {
    // CPack can leave its working folder beside the package, hence the choice by extension.
    if (entry.path().extension() == ".deb") deb = entry.path();
  }
  ASSERT_FALSE(deb.empty()) << pack.output;

  const std::string depends = RunCommand("dpkg-deb -f " + Quoted(deb) + " Depends").output;
  for (const char* package : {"libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-image-2.0-0",
                              "libsdl2-mixer-2.0-0", "libsqlite3-0", "libstdc++6",
                              "fonts-dejavu-core", "fonts-noto-core", "fonts-noto-cjk"}) {
    // This is a substring search, so version limits that follow a package name do not matter.
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;
  }
  // Asked for a single field, dpkg-deb prints its value without the field name.
  EXPECT_EQ(RunCommand("dpkg-deb -f " + Quoted(deb) + " Section").output, "games\n");

  const fs::path root = folder_ / "root";
  // This only unpacks the files: it needs no root rights, runs no package scripts and checks no
  // dependencies.
  auto unpack = RunCommand("dpkg-deb -x " + Quoted(deb) + " " + Quoted(root));
  ASSERT_EQ(unpack.status, 0) << unpack.output;
  EXPECT_TRUE(fs::exists(root / "usr/share/applications/org.tessaly.Tessaly.desktop"));
  // The game starts from below the unpacked root and not from /usr, and the log checks in
  // PlayOpeningDeal fail if it reports data it cannot find there.
  const auto table = PlayOpeningDeal(root / "usr/bin/tessaly");
  EXPECT_EQ(CardsOnTheTable(table), 54);
}

}  // namespace
