#include "game/table/NewGamePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "TableHarness.h"
#include "game/engine/TableFixture.h"
#include "game/table/PokerCard.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"

namespace tessaly {
namespace {

using test::DealWith;
using test::TableHarness;
using test::SaveNearWin;
using test::SuitDeal;

TEST(NewGamePageTest, OpeningDealLaysOutTheTable) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AS", "10S"}));
  auto dump = table.Dump();
  EXPECT_EQ(dump["status"], "Playing");
  EXPECT_EQ(dump["stock"].size(), 50u);
  const std::size_t sizes[] = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
  for (int c = 0; c < 10; ++c) {
    auto& column = dump["columns"][c];
    ASSERT_EQ(column["cards"].size(), sizes[c]);
    EXPECT_EQ(column["movable"], static_cast<int>(sizes[c]) - 1);
    EXPECT_TRUE(column["cards"].back()["faceUp"]);
    EXPECT_FALSE(column["cards"][0]["faceUp"]);
    EXPECT_FLOAT_EQ(column["cards"][0]["x"].get<float>(), -319.5f + 71 * c);
    EXPECT_FLOAT_EQ(column["cards"][0]["y"].get<float>(), 415);
  }
  EXPECT_EQ(dump["columns"][0]["cards"].back()["name"], "Spade9");
  EXPECT_EQ(table.sounds.front(), "dealcard");
  if (const char* dir = std::getenv("TESSALY_SHOTS")) {
    table.Screenshot(std::string(dir) + "/portrait.png");
  }
}

TEST(NewGamePageTest, LandscapeUsesBigCardsAndItsOwnPlates) {
  TableHarness table({800, 450});
  table.PlayDeal(DealWith({"9S", "8H", "7C", "6D", "5S", "4H", "3C", "2D", "AS", "KH"},
                          {{"QH", "JC", "10D", "9S", "8H", "7C", "6D", "5S", "4H", "3C"}}),
                 4);
  table.Command("tap stock");
  table.Seconds(1);
  auto dump = table.Dump();
  EXPECT_EQ(dump["orientation"], "landscape");
  EXPECT_FLOAT_EQ(dump["columns"][9]["cards"][0]["x"].get<float>(), -580 + 112 * 9);
  EXPECT_FLOAT_EQ(dump["columns"][0]["cards"][0]["y"].get<float>(), 515);
  EXPECT_TRUE(table.Page().UsePokerBig());
  if (const char* dir = std::getenv("TESSALY_SHOTS")) {
    table.Screenshot(std::string(dir) + "/landscape.png");
  }
}

TEST(NewGamePageTest, DropSplitsARunAndRefusalsChangeNothing) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"},
                          {{"8S", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                           {"7S", "8D", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC"}}),
                 4);
  table.Command("tap stock");
  table.Seconds(0.6f);
  table.Command("tap stock");
  table.Seconds(0.6f);
  // Column 0 ends 9♠ 8♠ 7♠, column 1 ends K♣ 8♦.
  auto before = table.Dump();
  ASSERT_EQ(before["columns"][0]["cards"].back()["name"], "Spade7");
  ASSERT_EQ(before["columns"][0]["movable"], 5);
  table.sounds.clear();
  table.Command("drag Spade9 to column 1");  // onto 8♦: only 7♠ fits
  table.Seconds(0.5f);
  auto after = table.Dump();
  EXPECT_EQ(after["columns"][1]["cards"].back()["name"], "Spade7");
  EXPECT_EQ(after["columns"][0]["cards"].back()["name"], "Spade8");
  EXPECT_EQ(after["undo"].back()["count"], 1);
  EXPECT_EQ(after["moves"], 3);
  EXPECT_EQ(table.sounds, std::vector<std::string>{"putcard"});
  EXPECT_TRUE(after["selection"].empty());

  // A run dropped over the stock area goes back and counts nothing.
  table.sounds.clear();
  table.Command("drag Spade9 to 430 120");
  table.Seconds(0.5f);
  auto refused = table.Dump();
  EXPECT_EQ(refused["moves"], 3);
  EXPECT_EQ(refused["columns"][0]["cards"].back()["name"], "Spade8");
  EXPECT_EQ(table.sounds, std::vector<std::string>{"clickerror"});
  EXPECT_FLOAT_EQ(refused["columns"][0]["cards"].back()["x"].get<float>(), -319.5f);
}

TEST(NewGamePageTest, TapWithNowhereToGoShakesAndPlaysTheError) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "KD", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"}), 4);
  table.sounds.clear();
  table.Command("tap Spade9");
  auto during = table.Dump();
  EXPECT_EQ(table.sounds, std::vector<std::string>{"clickerror"});
  EXPECT_TRUE(during["selection"].empty());
  table.Seconds(0.5f);
  auto after = table.Dump();
  EXPECT_FLOAT_EQ(after["columns"][0]["cards"].back()["x"].get<float>(), -319.5f);
  EXPECT_EQ(after["moves"], 0);
  EXPECT_TRUE(after["undo"].empty());
}

TEST(NewGamePageTest, RowDealWithoutEmptyColumns) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "10D", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"}), 4);
  auto dump = table.Dump();
  EXPECT_TRUE(dump["alert"].is_null());
  // No empty column: the row goes through.
  table.Command("tap stock");
  table.Seconds(0.6f);
  EXPECT_EQ(table.Dump()["stock"].size(), 40u);
  EXPECT_EQ(table.sounds.back(), "miniDeal");
}

TEST(NewGamePageTest, HintsShowOneAfterAnotherAndATouchEndsThem) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "10D", "8H", "KH", "9C", "KH", "KH", "KH", "KH", "KH"}), 4);
  table.Command("tap hint");
  auto dump = table.Dump();
  // 9♠ and 9♣ onto 10♦, 8♥ onto the nines: one hint per column, in column order.
  ASSERT_EQ(dump["hints"].size(), 3u);
  EXPECT_EQ(dump["hints"][0]["from"], 0);
  EXPECT_EQ(dump["hints"][0]["to"], 1);
  EXPECT_EQ(dump["hintLine"], "Hint 1 of 3");
  // Each hint has a 1.25 s slot; the line goes once the last slot is over.
  table.Seconds(1.2f);
  EXPECT_EQ(table.Dump()["hintLine"], "Hint 1 of 3");
  table.Seconds(0.1f);
  EXPECT_EQ(table.Dump()["hintLine"], "Hint 2 of 3");
  table.Seconds(1.25f);
  EXPECT_EQ(table.Dump()["hintLine"], "Hint 3 of 3");
  table.Seconds(1.25f);
  EXPECT_EQ(table.Dump()["hintLine"], "");

  table.Command("tap hint");
  EXPECT_EQ(table.Dump()["hintLine"], "Hint 1 of 3");
  table.Command("press Heart13");
  EXPECT_EQ(table.Dump()["hintLine"], "");
  table.Command("release");
}

TEST(NewGamePageTest, MoveThatCompletesASuitIsCollectedAndUndoneInTwoSteps) {
  TableHarness table;
  table.PlayDeal(SuitDeal(), 4);
  table.Page().Settings().UnlimitedDealCard = true;
  for (int row = 0; row < 5; ++row) {
    table.Command("tap stock");
    table.Seconds(0.6f);
  }
  // K♠..8♠ on column 0, 7♠..2♠ on column 1: the drop plus the ace completes the suit.
  table.Command("drag Spade7 to column 0");
  table.Seconds(0.5f);
  ASSERT_EQ(table.Dump()["columns"][0]["movable"].get<int>() + 12,
            static_cast<int>(table.Dump()["columns"][0]["cards"].size()));
  int scoreBefore = table.Dump()["score"];
  table.Command("drag Spade1 to column 0");
  table.Seconds(0.1f);
  EXPECT_TRUE(table.Dump()["collected"].empty()) << "collection waits 0.2 s";
  table.Seconds(0.2f);
  auto collected = table.Dump();
  EXPECT_EQ(collected["collected"].size(), 13u);
  EXPECT_EQ(collected["collected"][0]["name"], "Spade1");
  EXPECT_EQ(collected["score"], scoreBefore + 130);
  EXPECT_EQ(collected["undo"].back()["to"], 11);
  // The move's own 0.75 s step ends inside the collection's 1.1 s hold.
  table.Seconds(0.7f);
  EXPECT_TRUE(table.Dump()["overlays"]["deal"]) << "input stays blocked until the suit has gone";
  table.Seconds(0.8f);
  auto settled = table.Dump();
  EXPECT_EQ(settled["score"], scoreBefore + 140) << "the card under the suit turns up 1.1 s later";
  EXPECT_TRUE(settled["columns"][0]["cards"].back()["faceUp"]);
  int movesBefore = settled["moves"];
  int scoreSettled = settled["score"];
  // Only kings are left to move: the game is lost once the suit has gone.
  ASSERT_TRUE(table.Page().GameOverPanelShown());
  table.Command("tap gameover.continue");
  table.Command("tap undo");
  auto first = table.Dump();
  EXPECT_TRUE(first["collected"].empty());
  EXPECT_TRUE(first["overlays"]["deal"]) << "input waits for the second step";
  table.Seconds(1.0f);
  auto second = table.Dump();
  EXPECT_EQ(second["columns"][3]["cards"].back()["name"], "Spade1");
  EXPECT_EQ(second["moves"], movesBefore + 1);
  // -5, -130, and the turned-up card under the king run (collection) and under the ace.
  int turnBacks = (collected["undo"].back()["preCardIsBack"].get<bool>() ? 1 : 0) +
                  (settled["undo"][settled["undo"].size() - 2]["preCardIsBack"].get<bool>() ? 1 : 0);
  EXPECT_EQ(second["score"], scoreSettled - 135 - 10 * turnBacks);
  EXPECT_FALSE(second["overlays"]["deal"]);
}

// Deals every row of the stock, waiting for each to land.
void DealAllRows(TableHarness& table, int rows) {
  for (int row = 0; row < rows; ++row) {
    table.Command("tap stock");
    table.Seconds(0.6f);
  }
}

bool AnyCompleteSuit(const NewGamePage& page) {
  for (int c = 0; c < 10; ++c) {
    if (page.Table().IsCompleteSuit(c)) return true;
  }
  return false;
}

TEST(NewGamePageTest, UndoOfARowDealThatCompletedTwoSuitsTakesBackBothAndTheRow) {
  TableHarness table;
  // Four rows build K..9 over 8..4 over 3, 2 of spades on columns 0 to 2 and of hearts on
  // columns 5 to 7; the fifth row brings both aces.
  table.PlayDeal(DealWith({"KS", "8S", "KD", "KC", "KC", "KH", "8H", "KD", "KC", "KC"},
                          {{"QS", "7S", "KD", "KC", "KC", "QH", "7H", "KD", "KC", "KC"},
                           {"JS", "6S", "KD", "KC", "KC", "JH", "6H", "KD", "KC", "KC"},
                           {"10S", "5S", "3S", "KC", "KC", "10H", "5H", "3H", "KC", "KC"},
                           {"9S", "4S", "2S", "KC", "KC", "9H", "4H", "2H", "KC", "KC"},
                           {"AS", "KC", "KC", "KC", "KC", "AH", "KC", "KC", "KC", "KC"}}),
                 4);
  DealAllRows(table, 4);
  for (const char* line : {"drag Spade8 to column 0", "drag Spade3 to column 0",
                           "drag Heart8 to column 5", "drag Heart3 to column 5"}) {
    table.Command(line);
    table.Seconds(0.5f);
  }
  table.Seconds(1.0f);
  auto before = table.Dump();
  ASSERT_EQ(before["columns"][0]["cards"].back()["name"], "Spade2");
  ASSERT_EQ(before["columns"][5]["cards"].back()["name"], "Heart2");
  int score = before["score"];

  table.Command("tap stock");
  table.Seconds(2.0f);
  auto dealt = table.Dump();
  ASSERT_EQ(dealt["collected"].size(), 26u);
  // Both suits, and the card under each turned up.
  ASSERT_EQ(dealt["score"], score + 260 + 20);
  ASSERT_TRUE(table.Page().GameOverPanelShown()) << "only kings are left to move";
  table.Command("tap gameover.continue");

  table.Command("tap undo");
  table.Seconds(3.0f);
  auto undone = table.Dump();
  EXPECT_TRUE(undone["collected"].empty());
  EXPECT_EQ(undone["stock"].size(), 10u);
  EXPECT_FALSE(AnyCompleteSuit(table.Page()));
  EXPECT_EQ(undone["columns"][0]["cards"].back()["name"], "Spade2");
  EXPECT_EQ(undone["columns"][5]["cards"].back()["name"], "Heart2");
  // What a row deal costs when taken back, and nothing more or less.
  EXPECT_EQ(undone["score"], score - 100);
  EXPECT_EQ(undone["moves"], dealt["moves"].get<int>() + 1);
  ASSERT_FALSE(undone["undo"].empty());
  EXPECT_EQ(undone["undo"].back()["from"], 7);
  EXPECT_EQ(undone["undo"].back()["to"], 5);
  EXPECT_FALSE(undone["overlays"]["deal"]);
  EXPECT_EQ(table.Page().Table().CheckInvariants(), "");
}

// A last row or a drop that completes a suit while nothing else can move: whether the game
// is lost is only known once the suit has gone and the card under it has turned up.
TEST(NewGamePageTest, DeadEndTestWaitsForTheCollection) {
  using Rows = std::vector<std::vector<std::string>>;
  // K..9 of spades on column 0, 8..4 on column 1, 3, 2 on column 2; the last row's ace.
  const Rows byRow = {{"QS", "7S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                      {"JS", "6S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                      {"10S", "5S", "3S", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                      {"9S", "4S", "2S", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                      {"AS", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC"}};
  // K..8 of spades on column 0, 7..2 on column 1, the ace on column 3, all after the last row.
  const Rows byDrop = {{"QS", "6S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                       {"JS", "5S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                       {"10S", "4S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                       {"9S", "3S", "KD", "KC", "KC", "KC", "KC", "KC", "KC", "KC"},
                       {"8S", "2S", "KD", "AS", "KC", "KC", "KC", "KC", "KC", "KC"}};
  struct Case {
    const char* name;
    const Rows* rows;
    std::vector<std::string> beforeLastRow;
    std::vector<std::string> afterLastRow;  // the last of them completes the suit
    const char* underSuit;                  // the card the collection turns up
    bool lost;
  };
  const Case cases[] = {
      {"row deal, queen turns up", &byRow,
       {"drag Spade8 to column 0", "drag Spade3 to column 0"}, {}, "QH", false},
      {"row deal, king turns up", &byRow,
       {"drag Spade8 to column 0", "drag Spade3 to column 0"}, {}, "KH", true},
      {"drop, queen turns up", &byDrop, {},
       {"drag Spade7 to column 0", "drag Spade1 to column 0"}, "QH", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableHarness table;
    std::string opening1 = c.rows == &byRow ? "8S" : "7S";
    auto deal = DealWith({"KS", opening1, "KD", "KH", "KH", "KH", "KH", "KH", "KH", "KH"}, *c.rows);
    deal[103 - 40] = test::ParseWord(c.underSuit);  // column 0, under its exposed king
    deal[103 - 41] = test::ParseWord("KH");         // column 1: no spade king to play to
    table.PlayDeal(deal, 4);
    DealAllRows(table, 4);
    for (const auto& line : c.beforeLastRow) {
      table.Command(line);
      table.Seconds(0.5f);
    }
    table.Command("tap stock");
    for (const auto& line : c.afterLastRow) {
      table.Seconds(0.6f);
      ASSERT_FALSE(table.Page().GameOverPanelShown());
      table.Command(line);
    }
    EXPECT_FALSE(table.Page().GameOverPanelShown()) << "the suit is still on the table";
    table.Seconds(1.0f);
    EXPECT_TRUE(table.Dump()["overlays"]["deal"]) << "the collection holds input for 1.1 s";
    table.Seconds(1.0f);
    auto after = table.Dump();
    ASSERT_EQ(after["collected"].size(), 13u);
    EXPECT_FALSE(after["overlays"]["deal"]);
    EXPECT_EQ(after["columns"][0]["cards"].back()["name"],
              std::string(c.underSuit[0] == 'Q' ? "Heart12" : "Heart13"));
    EXPECT_EQ(table.Page().GameOverPanelShown(), c.lost);
  }
}

TEST(NewGamePageTest, ALowerPartOfARunThatFitsKeepsTheGameGoing) {
  TableHarness table;
  // The last rows end column 0 on 9D 8D and column 5 on 9H: no whole run fits anywhere,
  // but 8D can go onto 9H.
  table.PlayDeal(DealWith({}, {{}, {}, {}, {"9D"}, {"8D", "KS", "KS", "KS", "KS", "9H"}}), 4);
  DealAllRows(table, 5);
  EXPECT_FALSE(table.Page().GameOverPanelShown());
  table.Command("tap hint");
  auto dump = table.Dump();
  EXPECT_FALSE(table.Page().GameOverPanelShown());
  ASSERT_EQ(dump["hints"].size(), 1u);
  EXPECT_EQ(dump["hints"][0]["from"], 0);
  EXPECT_EQ(dump["hints"][0]["to"], 5);
  EXPECT_EQ(dump["hints"][0]["start"], 10);
  table.Seconds(1.5f);
  table.Command("drag Diamond8 to column 5");
  table.Seconds(0.5f);
  EXPECT_EQ(table.Dump()["columns"][5]["cards"].back()["name"], "Diamond8");
  EXPECT_FALSE(table.Page().GameOverPanelShown());
}

TEST(NewGamePageTest, TapIntoADeadEndOpensTheGameOverPanel) {
  TableHarness table;
  // Every card a king of spades but the last row's ace and two of hearts: once the ace is on
  // the two, nothing can move (a queen on a king could always go back to another king).
  table.PlayDeal(DealWith({}, {{}, {}, {}, {}, {"AH", "KS", "KS", "KS", "KS", "2H"}}), 4);
  DealAllRows(table, 5);
  ASSERT_FALSE(table.Page().GameOverPanelShown()) << "the ace can still move";
  table.Command("tap Heart1");
  table.Seconds(0.5f);
  ASSERT_EQ(table.Dump()["columns"][5]["cards"].back()["name"], "Heart1");
  EXPECT_TRUE(table.Page().GameOverPanelShown());
  EXPECT_EQ(table.sounds.back(), "gamelost");
}

TEST(NewGamePageTest, RefusedDragGlidesBack) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"}), 4);
  Vec3 home = table.Page().CardView(table.Page().Table().ExposedCard(0))->CurrentPosition();
  table.sounds.clear();
  table.Command("drag Spade9 to column 1");  // a king takes no nine
  auto released = table.Dump();
  EXPECT_EQ(table.sounds, std::vector<std::string>{"clickerror"});
  EXPECT_EQ(released["columns"][0]["cards"].back()["name"], "Spade9");
  EXPECT_GT(released["columns"][0]["cards"].back()["x"].get<float>(), home.x + 10)
      << "still on its way back";
  table.Seconds(0.2f);
  auto back = table.Dump();
  EXPECT_FLOAT_EQ(back["columns"][0]["cards"].back()["x"].get<float>(), home.x);
  EXPECT_FLOAT_EQ(back["columns"][0]["cards"].back()["y"].get<float>(), home.y);
}

TEST(NewGamePageTest, RefusedTapLaysTheColumnOutAgain) {
  TableHarness table;
  // Column 0 ends 10♥ 9♠: the nine is a run of its own, 25 below the ten.
  table.PlayDeal(DealWith({"10H", "KD", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"},
                          {{"9S", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC", "KC"}}),
                 4);
  DealAllRows(table, 1);
  auto before = table.Dump()["columns"][0]["cards"];
  ASSERT_EQ(before.back()["name"], "Spade9");
  float ten = before[before.size() - 2]["y"];
  ASSERT_FLOAT_EQ(before.back()["y"].get<float>(), ten - 25);
  // A press on the ten spreads the column evenly; the nine goes 40 below it.
  table.Command("tap Heart10");
  table.Seconds(0.5f);
  ASSERT_FLOAT_EQ(table.Dump()["columns"][0]["cards"].back()["y"].get<float>(), ten - 40);
  // The nine has nowhere to go: it comes back into a column spaced as after any return.
  table.Command("tap Spade9");
  table.Seconds(0.5f);
  auto after = table.Dump()["columns"][0]["cards"];
  EXPECT_EQ(after.back()["name"], "Spade9");
  EXPECT_FLOAT_EQ(after[after.size() - 2]["y"].get<float>(), ten);
  EXPECT_FLOAT_EQ(after.back()["y"].get<float>(), ten - 25);
  EXPECT_FLOAT_EQ(after.back()["x"].get<float>(), before.back()["x"].get<float>());
  EXPECT_EQ(table.Dump()["columns"][0]["movable"], 6);
}

TEST(NewGamePageTest, AWonTableHandsItsGameToTheCelebrationOnce) {
  int celebrations = 0;
  TableHarness table({450, 800}, [&celebrations](NewGamePage::Services& services) {
    services.StartWinSequence = [&celebrations] { ++celebrations; };
  });
  SaveNearWin(AppGameData::Instance());
  table.Page().StartGame(true);
  EXPECT_EQ(AppStatisticsData::Instance().CardPlayCount[0], 0) << "a resumed game is not a new one";
  table.Command("drag Spade1 to column 0");
  table.Seconds(2);
  EXPECT_EQ(celebrations, 1);
  EXPECT_TRUE(table.Page().WinMaskOn()) << "held until the celebration lets go";
  EXPECT_EQ(table.Page().Progress().Status, GameStatus::Win);
  EXPECT_EQ(table.Page().Progress().GameStep, 101);
  EXPECT_EQ(AppStatisticsData::Instance().CardWinCount[0], 0) << "the celebration counts the win";
}

TEST(NewGamePageTest, ScoreAndMovesStopAtTheLimit) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  TableHarness table;
  AppGameData& game = AppGameData::Instance();
  SaveNearWin(game);
  game.GameScore = most - 5;
  game.GameStep = most;
  table.Page().StartGame(true);
  table.Command("drag Spade1 to column 0");
  table.Seconds(2.0f);
  ASSERT_EQ(game.Status, GameStatus::Win);
  table.Page().AddScore(700000 / 350);  // the win panel's time bonus
  EXPECT_EQ(game.GameScore, most);
  EXPECT_EQ(table.Page().Score(), most);
  EXPECT_EQ(game.GameStep, most);
}

TEST(NewGamePageTest, TheClockShowsTheWholeSecondsPlayed) {
  TableHarness table;
  table.PlayDeal(DealWith({"9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S", "AS", "10S"}));
  table.Command("tap stock");  // the clock runs from the player's first act
  // Half a second past a whole one, so a frame either way does not matter; the figures
  // agree with the seconds the record keeps, which the win panel shows.
  const struct {
    float after;
    const char* clock;
  } moments[] = {{7.5f, "00:00:07"}, {37.5f, "00:00:37"}, {67.5f, "00:01:07"}, {3667.5f, "01:01:07"}};
  float played = 0;
  for (const auto& moment : moments) {
    table.Seconds(moment.after - played);
    played = moment.after;
    EXPECT_EQ(table.Dump()["clock"], moment.clock) << moment.after;
    EXPECT_EQ(AppGameData::Instance().GameTotalTime, static_cast<int>(moment.after));
  }
}

TEST(NewGamePageTest, EveryNewGameCountsAPlayInItsModesSlot) {
  TableHarness table;
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  table.Page().StartNewRandomGame(4);
  table.Page().StartPreparedGame(DealWith({"9S"}), 2);
  table.Page().StartNewRandomGame(4);
  EXPECT_EQ(statistics.CardPlayCount, (AppStatisticsData::ModeArray{0, 1, 0, 2}));
  EXPECT_TRUE(statistics.OlderPlayer);
}

TEST(NewGamePageTest, GivingUpALostGameEndsTheStreak) {
  TableHarness table;
  table.PlayDeal(DealWith({}, {{}, {}, {}, {}, {"AH", "KS", "KS", "KS", "KS", "2H"}}), 4);
  DealAllRows(table, 5);
  AppStatisticsData::Instance().CardWinStreak = {4, 0, 0, 6};
  table.Command("tap Heart1");
  table.Seconds(0.5f);
  ASSERT_TRUE(table.Page().GameOverPanelShown());
  table.Command("tap gameover.continue");  // trying undos keeps it
  EXPECT_EQ(AppStatisticsData::Instance().CardWinStreak[3], 6);
  table.Command("tap hint");  // nothing to hint: lost again
  ASSERT_TRUE(table.Page().GameOverPanelShown());
  table.Command("tap gameover.newgame");
  EXPECT_EQ(AppStatisticsData::Instance().CardWinStreak, (AppStatisticsData::ModeArray{4, 0, 0, 0}));
}

TEST(NewGamePageTest, SettingsChangedAfterStartReachTheTable) {
  const std::pair<int, int> cases[] = {{2, 2}, {4, 4}, {3, 1}, {0, 1}};  // setting, game mode
  for (auto [setting, mode] : cases) {
    SCOPED_TRACE(setting);
    TableHarness table;
    table.PlayDeal(DealWith({"9S"}), 1);
    APPGlobalSetting::Instance().PlayCardMode = setting;
    table.Command("tap newgame");
    EXPECT_EQ(table.Dump()["mode"], mode);
  }
}

}  // namespace
}  // namespace tessaly
