// Whole flows through the script driver on the headless game, wired as the game binary
// wires the table: the session's scene and driver, the table's commands and start options.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableDriverCommands.h"
#include "platform/PlatformFactory.h"
#include "records/APPGlobalSetting.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "support/BinaryRun.h"
#include "support/FileText.h"

namespace tessaly {
namespace {

const std::filesystem::path kHere = TESSALY_E2E_DIR;

class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(out_ / "data");
    // Each flow starts from a new player's settings (default styles).
    APPGlobalSetting::ResetInstance();
  }

  // Copies a script of this folder into the output folder with @OUT@ replaced.
  std::filesystem::path PrepareScript(const std::string& script) {
    std::string body = testing::ReadText(kHere / script);
    for (std::size_t at; (at = body.find("@OUT@")) != std::string::npos;) {
      body.replace(at, 5, out_.string());
    }
    std::filesystem::path path = out_ / script;
    std::ofstream(path) << body;
    return path;
  }

  // Runs a script from this folder with @OUT@ replaced; returns the exit status.
  int Run(const std::string& script, std::map<std::string, std::string> gameOptions) {
    const std::filesystem::path path = PrepareScript(script);

    PlatformOptions platformOptions;
    platformOptions.dataDir = out_ / "data";
    std::string error;
    auto platform = CreateHeadlessPlatform(platformOptions, error);
    EXPECT_TRUE(platform) << error;
    if (!platform) return 1;
    CommandLine options;
    options.headless = true;
    options.script = path;
    for (auto& [name, value] : gameOptions) {
      if (name == "deal") value = (kHere / value).string();
    }
    options.gameOptions = gameOptions;
    int status = 1;
    {
      // The resources bound as the application binds them, so the table shows its artwork.
      ResourceLoader loader(*platform);
      ResourcesHelper::Bind(&loader);
      GameSession session(*platform, platform.get(), options);
      NewGamePage::Services services;
      services.renderer = &platform->GetRenderer();
      services.PlayOneShot = [this](const std::string& name) { sounds_.push_back(name); };
      NewGamePage* page = NewGamePage::Create(session.GetScene(), services);
      RegisterTableDriverCommands(session.Driver(), *page);
      auto bad = TableDriverCommands::StartFromOptions(*page, options.gameOptions);
      EXPECT_FALSE(bad) << *bad;
      status = session.RunScript(path);
      ResourcesHelper::Bind(nullptr);
    }
    return status;
  }

  // Runs a script from this folder through the built game binary, headless; returns its exit
  // status. Without a deal the game starts as it would next time on that data folder.
  int RunBinary(const std::string& script, const std::string& deal, int mode,
                const std::string& dataDir = "data") {
    return RunBinaryScript(PrepareScript(script), deal, mode, dataDir);
  }
  int RunBinaryScript(const std::filesystem::path& path, const std::string& deal, int mode,
                      const std::string& dataDir) {
    std::filesystem::create_directories(out_ / dataDir);
    std::string command = std::string("'") + TESSALY_BINARY + "' --headless --data-dir '" +
                          (out_ / dataDir).string() + "' --script '" + path.string() + "'";
    if (!deal.empty())
      command += " --deal '" + (kHere / deal).string() + "' --mode " + std::to_string(mode);
    command += " 2>>" + (out_ / "log.txt").string();
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The moves of win.script, its last one (the one that wins) included.
  static std::vector<std::string> WinningMoves() {
    std::ifstream moves(kHere / "win.script");
    std::vector<std::string> lines;
    for (std::string line; std::getline(moves, line);) {
      if (line.rfind("dump", 0) == 0 || line.rfind("screenshot", 0) == 0) continue;
      lines.push_back(line);
    }
    while (!lines.empty() && lines.back().rfind("drag", 0) != 0) lines.pop_back();
    return lines;
  }

  // win.script up to its last move, with the fountain forced and the window shaped before that
  // move, then win_panel.script with its shape name and its way of leaving the panel.
  std::filesystem::path WinPanelScript(const std::string& shape, int fountain, const std::string& resize,
                                       const std::string& leave, const std::string& next) {
    const std::vector<std::string> lines = WinningMoves();
    std::string body = "style win " + std::to_string(fountain) + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i + 1 == lines.size() && !resize.empty()) body += resize + "\nwait 1s\n";
      body += lines[i] + "\n";
    }
    std::ifstream tail(kHere / "win_panel.script");
    std::stringstream text;
    text << tail.rdbuf();
    body += text.str();
    for (auto [word, value] : {std::pair<std::string, std::string>{"@OUT@", out_.string()},
                               {"@SHAPE@", shape}, {"@LEAVE@", leave}, {"@NEXT@", next}}) {
      for (std::size_t at; (at = body.find(word)) != std::string::npos;) body.replace(at, word.size(), value);
    }
    const std::filesystem::path path = out_ / (shape + ".script");
    std::ofstream(path) << body;
    return path;
  }

  // Writes a script into the output folder, with @OUT@ replaced.
  std::filesystem::path WriteScript(const std::string& name, std::string body) {
    for (std::size_t at; (at = body.find("@OUT@")) != std::string::npos;) body.replace(at, 5, out_.string());
    const std::filesystem::path path = out_ / name;
    std::ofstream(path) << body;
    return path;
  }

  nlohmann::json Read(const std::string& name) {
    std::ifstream in(out_ / name);
    EXPECT_TRUE(in) << name;
    return nlohmann::json::parse(in, nullptr, false);
  }

  // Columns and stock as names and faces, which a return to a position must restore.
  static std::string Position(const nlohmann::json& dump) {
    std::string text;
    for (const auto& column : dump["columns"]) {
      for (const auto& card : column["cards"]) {
        text += card["name"].get<std::string>() + (card["faceUp"].get<bool>() ? "+ " : "- ");
      }
      text += "| ";
    }
    for (const auto& card : dump["stock"]) text += card["name"].get<std::string>() + " ";
    return text;
  }

  // Kept after the test with TESSALY_KEEP_E2E set.
  const test::BinaryRun run_{std::string("e2e-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  const std::filesystem::path out_ = run_.Folder();
  std::vector<std::string> sounds_;
};

TEST_F(E2eTest, DeadEndShowsThePanelAndItsChoicesWork) {
  ASSERT_EQ(Run("lost.script", {{"deal", "deals/deadend.txt"}, {"mode", "1"}}), 0);
  auto opening = Read("opening.json");
  EXPECT_EQ(opening["status"], "Playing");
  EXPECT_EQ(opening["stock"].size(), 50u);

  auto lost = Read("lost.json");
  EXPECT_TRUE(lost["panels"]["gameOver"]);
  EXPECT_TRUE(lost["stock"].empty());
  EXPECT_EQ(lost["moves"], 5);
  EXPECT_EQ(lost["undo"].size(), 5u);

  auto undone = Read("undone.json");
  EXPECT_FALSE(undone["panels"]["gameOver"]);
  EXPECT_EQ(undone["stock"].size(), 10u);
  EXPECT_EQ(undone["score"], -100);
  EXPECT_EQ(undone["moves"], 6);

  auto replay = Read("replay.json");
  EXPECT_FALSE(replay["panels"]["gameOver"]);
  EXPECT_EQ(Position(replay), Position(opening));
  EXPECT_EQ(replay["moves"], 0);
  EXPECT_EQ(replay["score"], 0);
  EXPECT_NE(std::find(sounds_.begin(), sounds_.end(), "gamelost"), sounds_.end());
}

TEST_F(E2eTest, AStuckGameLeftAndStartedAgainComesBackWithItsGameOverChoices) {
  auto write = [this](const char* name, const std::string& body) {
    std::ofstream(out_ / name) << body;
    return out_ / name;
  };
  std::string rows;
  for (int row = 0; row < 5; ++row) rows += "tap stock\nwait 0.5s\n";
  const auto stuck = write("stuck.script", "wait 3s\n" + rows + "wait 1s\ndump " + (out_ / "stuck.json").string() + "\nquit\n");
  ASSERT_EQ(RunBinaryScript(stuck, "deals/deadend.txt", 1, "data"), 0);
  ASSERT_TRUE(Read("stuck.json")["panels"]["gameOver"]);

  const auto again = write("again.script", "wait 3s\ndump " + (out_ / "again.json").string() + "\n");
  ASSERT_EQ(RunBinaryScript(again, "", 0, "data"), 0);
  const auto back = Read("again.json");
  EXPECT_TRUE(back["panels"]["gameOver"]) << "not a still table with nothing to do";
  EXPECT_EQ(back["moves"], 5);
  EXPECT_TRUE(back["stock"].empty());
}

TEST_F(E2eTest, HoldingUndoReturnsToTheOpening) {
  ASSERT_EQ(Run("undo.script", {{"deal", "deals/undo.txt"}, {"mode", "4"}}), 0);
  auto opening = Read("opening.json");
  auto played = Read("played.json");
  // 7♠ onto 8♥ and 6♠ onto 7♠ each turn a card up; a row; J♥ dragged onto Q♥.
  ASSERT_EQ(played["undo"].size(), 4u);
  EXPECT_EQ(played["moves"], 4);
  EXPECT_EQ(played["score"], 20);
  EXPECT_EQ(played["columns"][0]["cards"].back()["name"], "Heart11");
  EXPECT_EQ(played["columns"][0]["movable"], 6);

  auto undone = Read("undone.json");
  EXPECT_TRUE(undone["undo"].empty());
  EXPECT_FALSE(undone["undoUsable"]);
  EXPECT_EQ(Position(undone), Position(opening));
  for (int c = 0; c < 10; ++c) {
    auto& a = opening["columns"][c]["cards"];
    auto& b = undone["columns"][c]["cards"];
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      EXPECT_FLOAT_EQ(a[i]["y"].get<float>(), b[i]["y"].get<float>()) << c << "/" << i;
    }
  }
  // Two turn-ups and a row taken back: 20 - 4 × 5 - 2 × 10 - 100 + 5.
  EXPECT_EQ(undone["score"], -115);
  EXPECT_EQ(undone["moves"], 8);
}

TEST_F(E2eTest, AOneSuitDealPlayedToTheWin) {
  // The solver's line for this deal, turned into drags by win_script.py.
  ASSERT_EQ(Run("win.script", {{"deal", "deals/win.txt"}, {"mode", "1"}}), 0);
  auto won = Read("won.json");
  EXPECT_EQ(won["status"], "Win");
  EXPECT_EQ(won["collected"].size(), 104u);
  EXPECT_TRUE(won["stock"].empty());
  for (const auto& column : won["columns"]) EXPECT_TRUE(column["cards"].empty());
  EXPECT_NE(std::find(sounds_.begin(), sounds_.end(), "collect"), sounds_.end());
}

TEST_F(E2eTest, TheGameBinaryPlaysTheDealToTheWin) {
  ASSERT_EQ(RunBinary("win.script", "deals/win.txt", 1), 0);
  auto won = Read("won.json");
  EXPECT_EQ(won["status"], "Win");
  EXPECT_EQ(won["collected"].size(), 104u);
}

TEST_F(E2eTest, TheGameBinaryGoesFromAWinThroughTheWinPanelToTheNextGame) {
  struct Flow {
    const char* shape;
    int fountain;
    const char* resize;
    const char* leave;
    const char* next;
  };
  const Flow flows[] = {{"portrait", 1, "", "tap win.newgame", "wait 1"},
                        {"landscape", 4, "resize 800 450", "tap win.newgame", "wait 1"},
                        {"back", 5, "", "key back", "tap home.play"}};
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.shape);
    const auto script = WinPanelScript(flow.shape, flow.fountain, flow.resize, flow.leave, flow.next);
    ASSERT_EQ(RunBinaryScript(script, "deals/win.txt", 1, std::string("data-") + flow.shape), 0);
    const std::string shape = flow.shape;
    auto fountain = Read(shape + "_fountain.json");
    EXPECT_EQ(fountain["status"], "Win");
    EXPECT_EQ(fountain["winAnimation"]["number"], flow.fountain);
    EXPECT_GT(fountain["winAnimation"]["elapsed"].get<float>(), 0.5f);

    auto panel = Read(shape + "_panel.json");
    EXPECT_EQ(panel["status"], "LevelClear");
    EXPECT_FALSE(panel.contains("winAnimation"));
    EXPECT_EQ(panel["screens"], nlohmann::json::array({"WinPanel"}));
    EXPECT_EQ(panel["backKeys"].back(), "WinPanel");
    const auto& win = panel["winPanel"];
    EXPECT_EQ(win["yourScore"], panel["score"]) << "the time bonus is on the table's score too";
    EXPECT_EQ(win["bestScore"], win["yourScore"]);
    EXPECT_EQ(win["yourMoves"], panel["moves"]);
    EXPECT_EQ(win["marks"], (nlohmann::json{{"score", true}, {"time", true}, {"moves", true}}));
    EXPECT_EQ(win["crown"], "win_crow2");
    EXPECT_TRUE(win["code"].is_string());
    EXPECT_EQ(win["code"], panel["code"]) << "the won deal's code";
    EXPECT_EQ(panel["orientation"], shape == "landscape" ? "landscape" : "portrait");

    auto left = Read(shape + "_left.json");
    EXPECT_FALSE(left.contains("winPanel"));
    if (shape == "back") {
      // OK: the table is left empty under the home panel.
      EXPECT_EQ(left["screens"], nlohmann::json::array({"HomePagePanel"}));
      EXPECT_TRUE(left["collected"].empty());
      EXPECT_TRUE(left["stock"].empty());
    } else {
      EXPECT_TRUE(left["screens"].empty());
      EXPECT_EQ(left["status"], "Start") << "the next deal is on its way";
    }

    auto next = Read(shape + "_next.json");
    EXPECT_EQ(next["status"], "Playing");
    std::size_t cards = next["stock"].size();
    for (const auto& column : next["columns"]) cards += column["cards"].size();
    EXPECT_EQ(cards, 104u);
    EXPECT_TRUE(next["collected"].empty());
    EXPECT_FALSE(next["overlays"]["win"]);
    for (const char* shot : {"_fountain.png", "_panel.png", "_next.png"})
      EXPECT_GT(std::filesystem::file_size(out_ / (shape + shot)), 10000u) << shot;
  }
}

TEST_F(E2eTest, AWinIsKeptWhenTheGameIsLeftBeforeItsPanel) {
  struct Case {
    const char* name;
    int winsBefore;     // games won and left through the win panel first
    const char* leave;  // after the last move of the next one
    const char* resumed;
  };
  // Left while the win text blinks or the fountain plays, the won table comes back and
  // celebrates; once the win is counted (the rate prompt of every third win waits in front of
  // the win panel) the won game is over and the home panel opens.
  const Case cases[] = {
      {"win text", 0, "wait 0.5s\nquit\n", "WinPanel"},
      {"fountain", 0, "wait 3s\nquit\n", "WinPanel"},
      {"paused in the fountain, left on the panel", 0,
       "wait 3s\npause\nresume\nclick 100 100\nwait 2s\nquit\n", "HomePagePanel"},
      {"rate prompt", 2, "wait 2s\nclick 100 100\nwait 3s\ndump @OUT@/prompt.json\nquit\n",
       "HomePagePanel"},
  };
  const std::vector<std::string> moves = WinningMoves();
  std::string firstHalf, secondHalf;
  for (std::size_t i = 0; i < moves.size(); ++i)
    (i < moves.size() / 2 ? firstHalf : secondHalf) += moves[i] + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* dump : {"prompt.json", "resumed.json", "statistics.json"}) std::filesystem::remove(out_ / dump);
    const std::string data = std::string("data-") + std::to_string(&c - cases);
    const auto won = WriteScript("won.script", "style win 1\n" + firstHalf + secondHalf +
                                                   "wait 2s\nclick 100 100\nwait 1s\ntap win.ok\nwait 1s\n");
    for (int n = 0; n < c.winsBefore; ++n) {
      ASSERT_EQ(RunBinaryScript(won, "deals/win.txt", 1, data), 0);
    }
    // A pause in the middle stores the table as it was then: that table must not come back.
    const auto left = WriteScript("left.script", "style win 1\n" + firstHalf + "pause\nresume\n" +
                                                     secondHalf + c.leave);
    ASSERT_EQ(RunBinaryScript(left, "deals/win.txt", 1, data), 0);
    if (c.winsBefore > 0) {
      EXPECT_EQ(Read("prompt.json")["screens"][0], "RateUsPanel");
    }

    const auto next = WriteScript("next.script",
                                  "wait 20s\ndump @OUT@/resumed.json\nkey back\nwait 1s\n"
                                  "tap home.statistics\nwait 1s\ndump @OUT@/statistics.json\n");
    ASSERT_EQ(RunBinaryScript(next, "", 1, data), 0);
    auto resumed = Read("resumed.json");
    EXPECT_EQ(resumed["screens"][0], c.resumed);
    EXPECT_EQ(resumed["status"], "LevelClear");
    auto statistics = Read("statistics.json")["statistics"];
    EXPECT_EQ(statistics["played"], c.winsBefore + 1);
    EXPECT_EQ(statistics["won"], c.winsBefore + 1);
    EXPECT_EQ(statistics["lost"], 0);
  }
}

TEST_F(E2eTest, EveryStyleRendersInBothOrientations) {
  ASSERT_EQ(Run("dressing.script", {{"deal", "deals/dressing.txt"}, {"mode", "4"}}), 0);
  auto portrait = Read("portrait.json");
  EXPECT_EQ(portrait["orientation"], "portrait");
  EXPECT_EQ(portrait["style"]["face"], 5);
  EXPECT_EQ(portrait["style"]["background"], 1001);
  auto landscape = Read("landscape.json");
  EXPECT_EQ(landscape["orientation"], "landscape");
  for (const char* shot : {"portrait_face1.png", "portrait_face5.png", "landscape_face1.png",
                           "landscape_face5.png"}) {
    EXPECT_GT(std::filesystem::file_size(out_ / shot), 10000u) << shot;
  }
}

}  // namespace
}  // namespace tessaly
