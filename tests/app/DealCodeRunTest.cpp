// Runs the real game binary headless with --deal-code: the code's deal starts, survives a quit
// and a resume, and a mistyped code is reported without touching the saved game.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/engine/DealCode.h"
#include "game/engine/DealText.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class DealCodeRunTest : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() /
                    ("tessaly-code-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  struct Result {
    int status = -1;
    std::string output;
    nlohmann::json dump;
  };
  // Runs the game on the data folder `data` with `options`: waits, dumps, then quits with
  // the back key (through the full save).
  Result Run(const std::string& data, const std::string& options) {
    const fs::path script = folder / "script.txt", dump = folder / "dump.json";
    fs::remove(dump);
    std::ofstream(script) << "wait 3s\ndump " << dump.string() << "\nkey back\n";
    const std::string command = std::string(TESSALY_BINARY) + " --headless --data-dir " +
                                (folder / data).string() + " --script " + script.string() + " " +
                                options + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (fs::exists(dump)) result.dump = nlohmann::json::parse(std::ifstream(dump));
    return result;
  }
};

TEST_F(DealCodeRunTest, ACodeStartsItsDealWhichComesBackAfterAQuit) {
  const Result random = Run("first", "--mode 2");
  ASSERT_EQ(random.status, 0) << random.output;
  const std::string seedCode = random.dump["code"];
  EXPECT_EQ(seedCode.size(), 14u) << "a random deal has a seed code: " << seedCode;

  // Typed in lower case with spaces, the code deals the same cards in another player's game.
  std::string typed;
  for (char c : seedCode) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  const Result shared = Run("second", "--deal-code '" + typed + "'");
  ASSERT_EQ(shared.status, 0) << shared.output;
  EXPECT_EQ(shared.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(shared.dump["code"], seedCode);
  EXPECT_EQ(shared.dump["mode"], 2);

  const Result resumed = Run("second", "");
  EXPECT_EQ(resumed.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(resumed.dump["code"], seedCode) << "the seed code survives the save";

  std::string mistyped = seedCode;
  mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
  const Result refused = Run("second", "--deal-code " + mistyped);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("--deal-code: the code is mistyped"), std::string::npos)
      << refused.output;
  EXPECT_TRUE(refused.dump.is_null()) << "the game does not start";
  EXPECT_EQ(Run("second", "").dump["code"], seedCode) << "the saved game is untouched";

  // The deal's full code names the same deal, as a known winnable one.
  const auto deal = DealText::Parse(random.dump["deal"].get<std::string>()).entries;
  const std::string fullCode = DealCode::ForDeal(deal, 2, true);
  const Result full = Run("third", "--deal-code " + fullCode);
  ASSERT_EQ(full.status, 0) << full.output;
  EXPECT_EQ(full.dump["deal"], random.dump["deal"]);
  EXPECT_EQ(full.dump["code"], fullCode);
}

}  // namespace
}  // namespace tessaly
