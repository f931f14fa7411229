/*
 * Takes the saved-game record through filling, saving, resetting and loading, and compares both
 * the objects and the stored text. Save serialises the record, scrambles the text and puts it
 * under the key AppGameData; the first Instance call after ResetInstance reverses that. Some tests
 * place their own text under the key to see how loading copes with it. A restart deal that cannot
 * be read costs just that list, while a fault elsewhere in the document gives a fresh record, and
 * a failed Save must leave the stored text as it was.
 */
#include "records/AppGameData.h"

#include "RecordsTestSupport.h"
#include "records/SecurityHelper.h"
#include "records/SerializerHelper.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using test::RecordsTest;
class AppGameDataTest : public RecordsTest {
 protected:
  // Reads beneath the record class, so a test sees what really reached the store. Text that cannot
  // be unscrambled becomes "?", which makes a comparison fail with a readable message, and at()
  // throws if nothing was saved.
  std::string StoredXml() {
    return SecurityHelper::DecryptString(store.values.at("AppGameData")).value_or("?");
  }
  // Takes effect on the next load, so it has to come before the first Instance call or be paired
  // with ResetInstance; an instance already in memory does not look at the store again.
  void StoreXml(const std::string& xml) {
    store.values["AppGameData"] = SecurityHelper::EncryptString(xml);
  }
};

CardOptions Card(std::int32_t id, bool back, std::int32_t number, CardSuit suit, Position3 at,
                 std::int32_t column) {
  CardOptions c;
  c.Id = id;
  c.IsBack = back;
  c.CardNumber = number;
  c.CardSuit = suit;
  c.CardPosition = at;
  c.CardColumn = column;
  return c;
}

UserStep Step(std::int32_t from, std::int32_t to, std::int32_t count, bool preBack) {
  UserStep s;
  s.FromColumn = from;
  s.ToColumn = to;
  s.CardCount = count;
  s.PreCardIsBack = preBack;
  return s;
}

// The stored form of what FillSmallGame builds; change the two together. Each inner card list
// becomes one CardOptionsList element, and an empty one is still written, as otherwise the piles
// after it would move down an index. The restart deal is one text, number|suit joined by
// underscores. A local time carries its offset, here +01:00, so the result depends on the time
// zone the tests run in, while a time of no stated kind has none.
const char* const kGameXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<AppGameData>\n"
    "  <CardReStartSaveString>1|Spade_13|Diamond_7|Heart</CardReStartSaveString>\n"
    "  <CardOptionsList>\n"
    "    <CardOptions>\n"
    "      <Id>0</Id>\n"
    "      <IsBack>true</IsBack>\n"
    "      <CardNumber>5</CardNumber>\n"
    "      <CardSuit>Club</CardSuit>\n"
    "      <CardPosition>\n"
    "        <x>-201</x>\n"
    "        <y>126</y>\n"
    "        <z>0</z>\n"
    "      </CardPosition>\n"
    "      <CardColumn>-2</CardColumn>\n"
    "    </CardOptions>\n"
    "  </CardOptionsList>\n"
    "  <CardOptionsList />\n"
    "  <CardOptionsList>\n"
    "    <CardOptions>\n"
    "      <Id>0</Id>\n"
    "      <IsBack>false</IsBack>\n"
    "      <CardNumber>13</CardNumber>\n"
    "      <CardSuit>Diamond</CardSuit>\n"
    "      <CardPosition>\n"
    "        <x>0.5</x>\n"
    "        <y>-35.25</y>\n"
    "        <z>0</z>\n"
    "      </CardPosition>\n"
    "      <CardColumn>11</CardColumn>\n"
    "    </CardOptions>\n"
    "  </CardOptionsList>\n"
    "  <UserStepList>\n"
    "    <WashCardList>false</WashCardList>\n"
    "    <FromColumn>3</FromColumn>\n"
    "    <ToColumn>7</ToColumn>\n"
    "    <PreCardIsBack>true</PreCardIsBack>\n"
    "    <CardCount>2</CardCount>\n"
    "  </UserStepList>\n"
    "  <UserStepList>\n"
    "    <WashCardList>false</WashCardList>\n"
    "    <FromColumn>-2</FromColumn>\n"
    "    <ToColumn>-1</ToColumn>\n"
    "    <PreCardIsBack>false</PreCardIsBack>\n"
    "    <CardCount>10</CardCount>\n"
    "  </UserStepList>\n"
    "  <GameReStart>false</GameReStart>\n"
    "  <GameScore>487</GameScore>\n"
    "  <GameContinue>true</GameContinue>\n"
    "  <Status>Playing</Status>\n"
    "  <GameStep>15</GameStep>\n"
    "  <GameScoreMode>2</GameScoreMode>\n"
    "  <GameTimeShow>00:03:07</GameTimeShow>\n"
    "  <GameTotalTime>187</GameTotalTime>\n"
    "  <GameWinDeal>true</GameWinDeal>\n"
    "  <TodayShowRateUs>false</TodayShowRateUs>\n"
    "  <TodayShowDaily>true</TodayShowDaily>\n"
    "  <OpenGameDateTime>2024-01-15T00:00:00+01:00</OpenGameDateTime>\n"
    "  <VideoAdPlay>1</VideoAdPlay>\n"
    "  <StartPlayGame>false</StartPlayGame>\n"
    "  <DailyDay>2024-07-04T00:00:00</DailyDay>\n"
    "  <IsDailyGame>false</IsDailyGame>\n"
    "</AppGameData>";

// The three restart cards are enough to check the written text but do not load back: a record of
// mode 2 accepts a deal of 104 entries and nothing shorter. Tests that compare a loaded record as
// a whole use FillFullGame.
void FillSmallGame(AppGameData& g) {
  g.CardReStartList = {{1, CardSuit::Spade}, {13, CardSuit::Diamond}, {7, CardSuit::Heart}};
  g.CardOptionsList = {{Card(0, true, 5, CardSuit::Club, {-201, 126, 0}, -2)},
                       {},
                       {Card(0, false, 13, CardSuit::Diamond, {0.5f, -35.25f, 0}, 11)}};
  g.UserStepList = {Step(3, 7, 2, true), Step(-2, -1, 10, false)};
  g.GameScore = 487;
  g.GameContinue = true;
  g.Status = GameStatus::Playing;
  g.GameStep = 15;
  g.GameScoreMode = 2;
  g.GameTimeShow = "00:03:07";
  g.GameTotalTime = 187;
  g.GameWinDeal = true;
  g.TodayShowDaily = true;
  g.OpenGameDateTime = DateTime::FromParts(2024, 1, 15, 0, 0, 0, DateTimeKind::Local).value();
  g.VideoAdPlay = 1;
  g.DailyDay = DateTime::FromParts(2024, 7, 4).value();
}

// A two-suit game in full: stock, ten columns, two collected suits, 200 undo steps.
void FillFullGame(AppGameData& g) {
  g.GameScoreMode = 2;
  g.Status = GameStatus::Playing;
  // Runs of thirteen alternate between the two suits, four runs of each. For i = 45 the number is
  // 45 % 13 + 1 = 7, and 45 % 26 = 19 makes it a Heart. The deal has to match the deck of mode 2,
  // or loading would empty the list.
  for (int i = 0; i < 104; ++i) {
    g.CardReStartList.push_back({i % 13 + 1, i % 26 < 13 ? CardSuit::Spade : CardSuit::Heart});
  }
  // Index 0 is the stock, 1 to 10 are the columns and 11 holds the collected cards, so column c is
  // found at index c + 1.
  g.CardOptionsList.assign(12, {});
  int card = 0;
  for (int j = 0; j < 30; ++j, ++card)
    g.CardOptionsList[0].push_back(
        Card(j, true, card % 13 + 1, CardSuit::Heart, {-300, 500, 0}, -2));
  for (int c = 0; c < 10; ++c) {
    // Column 4 gets no cards, which leaves index 5 as an empty list between filled ones. In the
    // other columns the first three cards lie face down. The heights are multiples of one half,
    // such as 126 - 25.5 * 3 = 49.5, which a float holds exactly, so equality after the round trip
    // is a fair test.
    for (int j = 0; j < (c == 4 ? 0 : 5); ++j, ++card) {
      g.CardOptionsList[c + 1].push_back(Card(j, j < 3, card % 13 + 1, CardSuit::Spade,
                                              {-201.0f + 100 * c, 126.0f - 25.5f * j, 0}, c));
    }
  }
  for (int k = 0; k < 26; ++k)
    g.CardOptionsList[11].push_back(
        Card(k, false, k % 13 + 1, CardSuit::Diamond, {280, 560, 0}, 11));
  for (int s = 0; s < 200; ++s)
    g.UserStepList.push_back(Step(s % 10, (s + 3) % 10, s % 4 + 1, s % 3 == 0));
}

TEST_F(AppGameDataTest, SavedRecordIsStoredAsExactlyThisText) {
  auto& g = AppGameData::Instance();
  FillSmallGame(g);
  ASSERT_TRUE(g.Save());
  EXPECT_EQ(StoredXml(), kGameXml);
}

TEST_F(AppGameDataTest, AFreshRecordIsReadyForANewGame) {
  const auto& g = AppGameData::Instance();
  // The fresh state is LevelClear with a zero clock text, unlike the state of a record read from a
  // document that lacks these members.
  EXPECT_EQ(g.Status, GameStatus::LevelClear);
  EXPECT_EQ(g.GameTimeShow, "00:00:00");
  EXPECT_FALSE(g.GameContinue);
  EXPECT_TRUE(g.CardReStartList.empty() && g.CardOptionsList.empty() && g.UserStepList.empty());
  EXPECT_EQ(g.OpenGameDateTime, DateTime{});
  EXPECT_EQ(store.writes, 0);
}

TEST_F(AppGameDataTest, AFullGameSurvivesSaveAndLoad) {
  auto& g = AppGameData::Instance();
  FillFullGame(g);
  g.GameScore = -100;
  g.IsDailyGame = true;
  g.DailyDay = DateTime::FromParts(2025, 2, 28, 0, 0, 0, DateTimeKind::Utc).value();
  g.OpenGameDateTime = DateTime::FromParts(2024, 7, 15, 0, 0, 0, DateTimeKind::Local).value();
  g.GameDealCode = "3222-6BQ5-246P";  // written last; a record without it is stored as before
  ASSERT_TRUE(g.Save());
  // Copied before the reset because g refers to the instance itself, not to a separate record.
  const AppGameData saved = g;

  AppGameData::ResetInstance();
  const auto& loaded = AppGameData::Instance();
  EXPECT_EQ(loaded, saved);
  ASSERT_EQ(loaded.CardOptionsList.size(), 12u);
  EXPECT_TRUE(loaded.CardOptionsList[5].empty());
  EXPECT_EQ(loaded.CardOptionsList[11].size(), 26u);
  EXPECT_EQ(loaded.CardReStartList.size(), 104u);
  EXPECT_EQ(loaded.UserStepList.size(), 200u);
}

TEST_F(AppGameDataTest, EmptyRestartListIsStoredAsAnEmptyElement) {
  auto& g = AppGameData::Instance();
  ASSERT_TRUE(g.Save());
  // An empty deal still gets its element, in the self-closed form.
  EXPECT_NE(StoredXml().find("\n  <CardReStartSaveString />\n"), std::string::npos);
  EXPECT_EQ(StoredXml().find("UserStepSaveString"), std::string::npos);
  AppGameData::ResetInstance();
  EXPECT_TRUE(AppGameData::Instance().CardReStartList.empty());
  EXPECT_EQ(AppGameData::Instance().CardReStartSaveString, "");
}

TEST_F(AppGameDataTest, InitializeResetsOnlyTheRunningGame) {
  auto& g = AppGameData::Instance();
  FillSmallGame(g);
  g.GameReStart = true;
  g.StartPlayGame = true;
  g.IsDailyGame = true;
  // Initialize clears the score, steps, time and flags of the run but keeps the mode, the daily
  // date and the three lists. Code that starts another deal therefore has to replace the cards and
  // undo steps itself.
  const AppGameData before = g;
  g.Initialize();
  EXPECT_EQ(g.GameTotalTime, 0);
  EXPECT_EQ(g.GameScore, 0);
  EXPECT_EQ(g.GameStep, 0);
  EXPECT_FALSE(g.GameContinue || g.GameReStart || g.StartPlayGame);
  EXPECT_EQ(g.Status, GameStatus::LevelClear);
  EXPECT_EQ(g.GameTimeShow, "00:00:00");
  EXPECT_EQ(g.GameScoreMode, before.GameScoreMode);
  EXPECT_EQ(g.GameWinDeal, before.GameWinDeal);
  EXPECT_EQ(g.IsDailyGame, before.IsDailyGame);
  EXPECT_EQ(g.DailyDay, before.DailyDay);
  EXPECT_EQ(g.CardReStartList, before.CardReStartList);
  EXPECT_EQ(g.CardOptionsList, before.CardOptionsList);
  EXPECT_EQ(g.UserStepList, before.UserStepList);
}

TEST_F(AppGameDataTest, TheRestartTextIsReadAsAWholeDealOfTheRecordsMode) {
  const std::string deck = test::DeckText(2);  // the record is of mode 2
  // The deck is split at its first underscore, and rest keeps that underscore. Putting "x|Club" in
  // front of rest thus swaps a single entry and leaves the count at 104, so the complaint is about
  // the entry and not the length.
  const std::string firstEntry = deck.substr(0, deck.find('_'));
  const std::string rest = deck.substr(deck.find('_'));
  struct Case {
    const char* what;
    std::string restart;
    std::string logged;  // empty when the deal reads
  };
  // Entries are counted from 0, so the separator after the last card opens an empty entry 104. The
  // deck for mode 4 is readable entry by entry but holds cards that a two-suit deck lacks.
  const Case cases[] = {
      {"a two-suit deal", deck, ""},
      {"a bad entry", "x|Club" + rest, "entry 0 \"x|Club\""},
      {"a number with a plus sign", "+" + deck, "entry 0 \"+" + firstEntry + "\""},
      {"a separator after the last entry", deck + "_", "entry 104 \"\": empty entry"},
      {"a deck of another mode", test::DeckText(4), "is not in the 2-suit deck"},
      {"a few cards", "1|Spade_13|Diamond_7|Heart", "expected 104 entries, found 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppGameData::ResetInstance();
    log.lines.clear();
    std::string xml = kGameXml;
    const std::string stored = "1|Spade_13|Diamond_7|Heart";
    // The mode stays 2 in the surrounding document, and the deal is judged by that.
    xml.replace(xml.find(stored), stored.size(), c.restart);
    StoreXml(xml);
    const auto& g = AppGameData::Instance();
    EXPECT_EQ(g.GameScore, 487);  // the rest of the record is as stored
    EXPECT_EQ(g.UserStepList.size(), 2u);
    if (c.logged.empty()) {
      EXPECT_EQ(CardReStart::JoinDealText(g.CardReStartList), deck);
      EXPECT_TRUE(log.lines.empty());
    } else {
      EXPECT_TRUE(g.CardReStartList.empty());
      EXPECT_TRUE(log.Contains("restart text is not a deal of mode 2"));
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

// A stored game that does not read gives a fresh record and a log line; what was stored is
// kept aside (unless it is far too long to be a record), so the fresh save loses nothing.
TEST_F(AppGameDataTest, AStoredGameThatDoesNotReadIsKeptAsideForAFreshOne) {
  auto& g = AppGameData::Instance();
  FillSmallGame(g);
  ASSERT_TRUE(g.Save());
  const std::string good = store.values.at("AppGameData");
  struct Case {
    const char* what;
    std::string stored;
    const char* logged;
    bool keptAside;
  };
  // Unreadable text is copied to AppGameData.damaged unless it is empty, with nothing to keep, or
  // too long. 17 << 20 makes 17,825,792 characters. The truncated row keeps the first half of a
  // record that was valid.
  const Case cases[] = {
      {"garbage", "not a scrambled record at all", "Load AppGameData found error", true},
      {"truncated", good.substr(0, good.size() / 2), "Load AppGameData found error", true},
      {"scrambled garbage", SecurityHelper::EncryptString("<AppGameData><Broken"), "AppGameData", true},
      {"empty", "", "the stored record is empty", false},
      {"far too long", std::string(std::size_t{17} << 20, 'A'), "too long for a record", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigning the whole map also removes the copy set aside by the previous row, so the count
    // below belongs to this row alone.
    store.values = {{"AppGameData", c.stored}};
    log.lines.clear();
    AppGameData::ResetInstance();
    EXPECT_EQ(AppGameData::Instance().GameScore, 0);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(store.values.count("AppGameData.damaged"), c.keptAside ? 1u : 0u);
    if (c.keptAside) {
      EXPECT_EQ(store.values.at("AppGameData.damaged"), c.stored);
    }
    // Saving the fresh record overwrites the main key and must not touch the copy.
    ASSERT_TRUE(AppGameData::Instance().Save());
    if (c.keptAside) {
      EXPECT_EQ(store.values.at("AppGameData.damaged"), c.stored);
    }
  }
}

TEST_F(AppGameDataTest, ARecordThatCannotBeWrittenLeavesTheStoredOneInPlace) {
  auto& g = AppGameData::Instance();
  FillSmallGame(g);
  ASSERT_TRUE(g.Save());
  const std::string stored = store.values.at("AppGameData");
  const int writes = store.writes;

  // A status without a text form makes serialising fail. Save has to finish that step before it
  // writes, or the failure would destroy the last good game; the unchanged write count shows the
  // store was not called at all. The score of 9999 is lost with the reset, and 487 comes back.
  g.Status = static_cast<GameStatus>(17);
  g.GameScore = 9999;
  EXPECT_FALSE(g.Save());
  EXPECT_TRUE(log.Contains("Serialize AppGameData found error"));
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(store.values.at("AppGameData"), stored);

  AppGameData::ResetInstance();
  EXPECT_EQ(AppGameData::Instance().GameScore, 487);
  EXPECT_EQ(AppGameData::Instance().Status, GameStatus::Playing);
}

TEST_F(AppGameDataTest, UnreadableStoredGamesGiveAFreshRecord) {
  // The first two rows are not scrambled text. The others unscramble but hold a foreign root, an
  // unknown status, or a word for a number deep inside a card; even that one nested fault gives up
  // the whole record.
  for (const std::string& stored :
       {std::string("0123456789abcde"), std::string("not base64 at all, but long enough"),
        SecurityHelper::EncryptString("<APPGlobalSetting />"),
        SecurityHelper::EncryptString("<AppGameData><Status>Lost</Status></AppGameData>"),
        SecurityHelper::EncryptString("<AppGameData><CardOptionsList><CardOptions><Id>one</Id>"
                                      "</CardOptions></CardOptionsList></AppGameData>")}) {
    store.values["AppGameData"] = stored;
    AppGameData::ResetInstance();
    EXPECT_EQ(AppGameData::Instance(), AppGameData::CreateFresh()) << stored;
  }
}

TEST_F(AppGameDataTest, ADocumentInTheFormOfOtherWritersLoads) {
  // Byte-order mark, namespace declarations on the root, CRLF line ends, no final line end,
  // nine-digit floats and a date-time in another zone: all forms other writers of this file use.
  StoreXml(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<AppGameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
      "  <CardReStartSaveString>" + test::DeckText(1, true) + "</CardReStartSaveString>\r\n"
      "  <CardOptionsList>\r\n"
      "    <CardOptions>\r\n"
      "      <CardSuit>Heart</CardSuit>\r\n"
      "      <CardPosition><x>0.333333343</x><y>1E+07</y><z>-0</z></CardPosition>\r\n"
      "    </CardOptions>\r\n"
      "  </CardOptionsList>\r\n"
      "  <Status>Pause</Status>\r\n"
      "  <OpenGameDateTime>2024-01-14T23:00:00Z</OpenGameDateTime>\r\n"
      "  <DailyDay>2024-07-04T00:00:00-05:00</DailyDay>\r\n"
      "</AppGameData>");
  const auto& g = AppGameData::Instance();
  // DeckText(1, true) differs in form from DeckText(1) yet must read as the same deal. The
  // document names no GameScoreMode, so the mode a record has before reading must accept this
  // deck.
  EXPECT_EQ(CardReStart::JoinDealText(g.CardReStartList), test::DeckText(1));
  ASSERT_EQ(g.CardOptionsList.size(), 1u);
  ASSERT_EQ(g.CardOptionsList[0].size(), 1u);
  EXPECT_EQ(g.CardOptionsList[0][0].CardSuit, CardSuit::Heart);
  // Nine significant digits are enough to recover a float exactly, so 0.333333343 equals 1.0f /
  // 3.0f. The stored -0 compares equal to 0.0f.
  EXPECT_EQ(g.CardOptionsList[0][0].CardPosition, (Position3{1.0f / 3.0f, 1e7f, 0.0f}));
  EXPECT_EQ(g.Status, GameStatus::Pause);
  // A time ending in Z stays in UTC, while one with a numeric offset is converted to local time.
  EXPECT_EQ(g.OpenGameDateTime,
            DateTime::FromParts(2024, 1, 14, 23, 0, 0, DateTimeKind::Utc).value());
  // 05:00 UTC is 07:00 in Central European summer time.
  EXPECT_EQ(g.DailyDay, DateTime::FromParts(2024, 7, 4, 7, 0, 0, DateTimeKind::Local).value());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AppGameDataTest, MissingStepMembersReadAsANewStep) {
  StoreXml("<AppGameData><UserStepList><CardCount>3</CardCount></UserStepList></AppGameData>");
  const auto& g = AppGameData::Instance();
  ASSERT_EQ(g.UserStepList.size(), 1u);
  // Columns missing from a step read as -2 rather than 0, since 0 is the number of a real column.
  EXPECT_EQ(g.UserStepList[0].FromColumn, -2);
  EXPECT_EQ(g.UserStepList[0].ToColumn, -2);
  EXPECT_EQ(g.UserStepList[0].CardCount, 3);
  // A stored record is not a fresh one: only what the document holds is set.
  EXPECT_EQ(g.Status, GameStatus::Start);
  EXPECT_FALSE(g.GameTimeShow);
}

}  // namespace
}  // namespace tessaly
