// Checks the small tree the ContentTreeBuild test made, as the game will read it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content/DealShelf.h"
#include "online/ServerConfigData.h"
#include "records/ResourcePackage.h"
#include "solver/DealText.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace tessaly::content {
namespace {
namespace fs = std::filesystem;
using testing::ReadText;

// Each test takes its tree from root, which SetUp reads from the environment. The tests only read
// under root; the one that damages files works on a copy, so they can run in either order.
class ContentTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tree = std::getenv("TESSALY_TEST_CONTENT_TREE");
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test goes on with
    // an empty root.
    if (!tree) GTEST_SKIP() << "run through ctest, which builds the tree first";
    root = tree;
  }
  fs::path root;
};

TEST_F(ContentTreeTest, HoldsWinnableDealsOfEachModeAndSaysHowMany) {
  for (int suitIndex = 1; suitIndex <= 3; ++suitIndex) {
    for (int n = 0; n < 3; ++n) {
      // Suit index 2 and n 0 give root/WinData2/data2/0, for example.
      const auto path =
          root / "WinData2" / ("data" + std::to_string(suitIndex)) / std::to_string(n);
      const auto deal = solver::DealText::Parse(ReadText(path), ModeOfSuitIndex(suitIndex));
      // EXPECT rather than ASSERT, so one bad deal is reported with its path and the remaining
      // deals are still checked.
      EXPECT_TRUE(deal.ok) << path << ": " << deal.error.Describe();
    }
    EXPECT_EQ(CountDealsHeld(root, suitIndex), 3);
  }
  // The newlines on both sides make this a whole-line match: a value such as 3,3,31 fails, and so
  // does the setting on the file's very first line.
  EXPECT_NE(ReadText(root / "deployment.env").find("\nTESSALY_WIN_DATA_COUNT=3,3,3\n"),
            std::string::npos);
}

TEST_F(ContentTreeTest, PackagesAndConfigurationMatch) {
  std::string error;
  const auto config = ServerConfigData::Read(ReadText(root / "Android" / "config"), error);
  ASSERT_TRUE(config) << error;
  ASSERT_TRUE(config->ServerTasks);
  const auto& tasks = config->ServerTasks->TaskItem;
  // With fewer than three tasks the loop below would never reach its theme checks and would pass
  // without testing them.
  ASSERT_GE(tasks.size(), 3u);
  auto thumbnails =
      ResourcePackage::OpenFromFile((root / "Android" / "themethumbnail").string(), &error);
  ASSERT_TRUE(thumbnails) << error;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    EXPECT_EQ(tasks[i].TaskIndex, static_cast<int>(i));
    EXPECT_EQ(tasks[i].TaskType, 4);
    // Tasks 0 and 1 use their own index as location and have no pictures to look up. Later tasks
    // need a location of 2 or more.
    if (i < 2) {
      EXPECT_EQ(tasks[i].LocationIndex, static_cast<int>(i));
      continue;
    }
    const int location = tasks[i].LocationIndex;
    EXPECT_GE(location, 2);
    // Since i is at least 2 here, the index i - 1 is valid. Task 2 is compared with task 1, so
    // values must rise strictly from task 1 on.
    EXPECT_GT(tasks[i].TaskValue, tasks[i - 1].TaskValue);
    EXPECT_TRUE(thumbnails->HasPicture("themeindex" + std::to_string(location)));
    auto theme = ResourcePackage::OpenFromFile(
        (root / "Android" / "Theme" / ("themeitem" + std::to_string(location))).string(), &error);
    ASSERT_TRUE(theme) << error;
    EXPECT_TRUE(theme->HasPicture("vertical"));
    EXPECT_TRUE(theme->HasPicture("horizontal"));
  }
}

TEST_F(ContentTreeTest, AnInterruptedBuildFillsOnlyWhatIsMissing) {
  const TempFolder scratch;
  const fs::path copy = scratch.Path();
  fs::copy(root / "WinData2", copy / "WinData2", fs::copy_options::recursive);
  const auto kept = ReadText(copy / "WinData2" / "data2" / "0");
  // Opening the stream truncates the finished deal, and the temporary closes at the end of this
  // statement, so the broken text is on disk before the fill starts.
  std::ofstream(copy / "WinData2" / "data2" / "1") << "1|Spade_2|Sp";  // cut off mid-write
  fs::remove(copy / "WinData2" / "data3" / "2");
  DealShelfOptions options;
  options.root = copy;
  // These counts equal what was copied, so just data2/1 and data3/2 need making.
  options.counts = {3, 3, 3};
  options.threads = 2;
  options.secondsPerDeal = 2;
  options.progress = false;
  ASSERT_TRUE(FillDealShelf(options));
  // Equal text shows that the intact deal was not replaced by a new one.
  EXPECT_EQ(ReadText(copy / "WinData2" / "data2" / "0"), kept);
  for (int suitIndex = 1; suitIndex <= 3; ++suitIndex)
    EXPECT_EQ(CountDealsHeld(copy, suitIndex), 3);
}

}  // namespace
}  // namespace tessaly::content
