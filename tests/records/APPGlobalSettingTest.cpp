/*
 * Checks the settings record against the fixture's preference store: its defaults, its exact text
 * form, loading after a save, and recovery from stored text that cannot be read. Instance loads or
 * creates the record on first use and then hands out the same object, so a test that wants to see
 * stored data calls ResetInstance before asking again. Reading does not write to the store;
 * SaveData does. The last two tests need no storage and check the rules for background indexes and
 * orientation codes.
 */
#include "records/APPGlobalSetting.h"

#include "RecordsTestSupport.h"
#include "records/SecurityHelper.h"
#include "records/SerializerHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaly {
namespace {

using test::RecordsTest;
class APPGlobalSettingTest : public RecordsTest {};

// The exact text of a fresh record, element order and indentation included. ResrouceVersion is the
// stored name of the ResourceVersion member; correcting the spelling would make the element
// unknown to the reader, and the value in records already saved would be lost. NewPlayerNoAd has
// no element here because it is not stored.
const char* const kFreshXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<APPGlobalSetting>\n"
    "  <PlayCardMode>1</PlayCardMode>\n"
    "  <SoundOn>true</SoundOn>\n"
    "  <BackCardIndex>0</BackCardIndex>\n"
    "  <ShowWinAnimation>true</ShowWinAnimation>\n"
    "  <CardBackgroundIndex>0</CardBackgroundIndex>\n"
    "  <UnlimitedDealCard>false</UnlimitedDealCard>\n"
    "  <ScreenDirection>0</ScreenDirection>\n"
    "  <WinDeal>true</WinDeal>\n"
    "  <PlayerLeftHand>false</PlayerLeftHand>\n"
    "  <FaceCardIndex>1</FaceCardIndex>\n"
    "  <NotificationOn>true</NotificationOn>\n"
    "  <RateUsShow>false</RateUsShow>\n"
    "  <AppLaunchCount>0</AppLaunchCount>\n"
    "  <PlayerWinCount>0</PlayerWinCount>\n"
    "  <RateUs>false</RateUs>\n"
    "  <TimeFixed>false</TimeFixed>\n"
    "  <UtcBaseOffset>0</UtcBaseOffset>\n"
    "  <ResrouceVersion>-1</ResrouceVersion>\n"
    "  <ShowWinnable>false</ShowWinnable>\n"
    "  <BestMoveHint>false</BestMoveHint>\n"
    "</APPGlobalSetting>";

TEST_F(APPGlobalSettingTest, ANewPlayerGetsTheDefaultsAndNothingIsStoredYet) {
  const auto& s = APPGlobalSetting::Instance();
  EXPECT_EQ(s.PlayCardMode, 1);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(s.CardBackgroundIndex, 0);
  EXPECT_EQ(s.FaceCardIndex, 1);
  EXPECT_EQ(s.BackCardIndex, 0);
  EXPECT_TRUE(s.WinDeal);
  EXPECT_FALSE(s.UnlimitedDealCard);
  EXPECT_EQ(s.ScreenDirection, 0);
  EXPECT_TRUE(s.NotificationOn);
  EXPECT_TRUE(s.ShowWinAnimation);
  EXPECT_EQ(s.ResourceVersion, -1);
  EXPECT_EQ(s.NewPlayerNoAd, 5);
  EXPECT_EQ(store.writes, 0);
  // Both calls must give the same object, since callers change settings through the reference and
  // save them later.
  EXPECT_EQ(&APPGlobalSetting::Instance(), &s);
  EXPECT_EQ(SerializerHelper::Serialize(s), kFreshXml);
}

TEST_F(APPGlobalSettingTest, SavedSettingsLoadBackWithoutTheUnstoredAllowance) {
  auto& s = APPGlobalSetting::Instance();
  s.PlayCardMode = 4;
  s.CardBackgroundIndex = 2003;
  s.PlayerLeftHand = true;
  // This lies below the 32-bit range, so it comes back intact only if the member and its parsing
  // are 64 bits wide.
  s.UtcBaseOffset = -36'000'000'000;
  s.RateUsShow = true;
  s.PlayerWinCount = 12;
  s.TimeFixed = true;
  ASSERT_TRUE(s.SaveData());
  APPGlobalSetting expected = s;
  // A fresh record grants 5, but the allowance is not in the stored text, so a loaded record ends
  // up with 0. The rest of the copy must match as it stands.
  expected.NewPlayerNoAd = 0;

  // Drops the record in memory so that the next Instance call reads the store; without this the
  // comparison would look at the object that was just filled.
  APPGlobalSetting::ResetInstance();
  EXPECT_EQ(APPGlobalSetting::Instance(), expected);
  EXPECT_EQ(APPGlobalSetting::Instance().NewPlayerNoAd, 0);
}

TEST_F(APPGlobalSettingTest, ReversedOrderAndUnknownElementsReadToTheSameRecord) {
  std::string reversed = "<APPGlobalSetting>";
  std::vector<std::string> lines;
  std::string text = kFreshXml;
  const std::size_t start = text.find("  <PlayCardMode>");
  const std::size_t end = text.find("</APPGlobalSetting>");
  std::string body = text.substr(start, end - start);
  // Cuts the body into lines. The body ends with a line break, so find succeeds on each pass, and
  // after the last line nl + 1 equals body.size() and the loop stops.
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t nl = body.find('\n', at);
    lines.push_back(body.substr(at, nl - at));
    at = nl + 1;
  }
  std::reverse(lines.begin(), lines.end());
  for (const auto& line : lines) reversed += line + "\n";
  // An element the record does not know, with a child of its own, must be skipped as a whole
  // without disturbing its neighbours.
  reversed += "<ThemeOfTomorrow><Deep>1</Deep></ThemeOfTomorrow></APPGlobalSetting>";

  const auto fresh = SerializerHelper::Deserialize<APPGlobalSetting>(kFreshXml);
  const auto read = SerializerHelper::Deserialize<APPGlobalSetting>(reversed);
  ASSERT_TRUE(fresh && read);
  EXPECT_EQ(*read, *fresh);
  EXPECT_EQ(read->PlayCardMode, 1);
  EXPECT_EQ(read->ResourceVersion, -1);
}

TEST_F(APPGlobalSettingTest, UnreadableStoredSettingsGiveAFreshRecordAndStayStored) {
  const std::string wrongRoot =
      SecurityHelper::EncryptString("<AppGameData><PlayCardMode>4</PlayCardMode></AppGameData>");
  const std::string badXml =
      SecurityHelper::EncryptString("<APPGlobalSetting><PlayCardMode>4</PlayCard");
  const std::string badValue = SecurityHelper::EncryptString(
      "<APPGlobalSetting><SoundOn>maybe</SoundOn></APPGlobalSetting>");
  struct Case {
    std::string stored;
    const char* logged;  // nullptr: no message expected
  };
  // The rows logged with Load fail before there is a document to parse. The last three unscramble
  // properly and fail in the XML step: a foreign root, an end tag that does not match, and "maybe"
  // as a boolean.
  const Case cases[] = {
      {"", "Load APPGlobalSetting: the stored record is empty"},
      {"short", "Load APPGlobalSetting found error"},
      {std::string(40, '#'), "Load APPGlobalSetting found error"},
      {"swpnTPqnBBCDEFGHabcdefghmKCAOPDvlEnDPQ==", "Load APPGlobalSetting found error"},
      {wrongRoot, "Deserialize APPGlobalSetting found error"},
      {badXml, "Deserialize APPGlobalSetting found error"},
      {badValue, "Deserialize APPGlobalSetting found error"},
  };
  for (const auto& c : cases) {
    store.values = {{"APPGlobalSetting", c.stored}};
    // Without clearing, a message from an earlier row could satisfy the check for this one.
    log.lines.clear();
    APPGlobalSetting::ResetInstance();
    EXPECT_EQ(APPGlobalSetting::Instance(), APPGlobalSetting::CreateFresh()) << c.stored;
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.stored;
    } else {
      EXPECT_TRUE(log.lines.empty());
    }
    // Loading must leave the unreadable text alone; it is replaced when the player's settings are
    // next saved.
    EXPECT_EQ(store.values["APPGlobalSetting"], c.stored);
  }
  // The next save replaces the bad string.
  ASSERT_TRUE(APPGlobalSetting::Instance().SaveData());
  APPGlobalSetting::ResetInstance();
  log.lines.clear();
  EXPECT_EQ(APPGlobalSetting::Instance().PlayCardMode, 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(APPGlobalSettingTest, WithoutABoundStoreTheRecordIsFreshAndSavesReportFailure) {
  RecordStorage::SetPreferenceStore(nullptr);
  EXPECT_EQ(APPGlobalSetting::Instance(), APPGlobalSetting::CreateFresh());
  EXPECT_FALSE(APPGlobalSetting::Instance().SaveData());
  EXPECT_TRUE(log.Contains("no preference store"));
}

TEST_F(APPGlobalSettingTest, BackgroundIndexNamesAThemeFromAThousandUp) {
  APPGlobalSetting s;
  s.CardBackgroundIndex = 2003;
  EXPECT_TRUE(s.HasThemeBackground());
  EXPECT_EQ(s.ThemeBackgroundLocation(), 3);
  s.CardBackgroundIndex = 12;
  EXPECT_FALSE(s.HasThemeBackground());
  // 1000 is the first index that names a theme. The location is what remains above the thousands:
  // 2003 gives 3, and 1000 gives 0.
  s.CardBackgroundIndex = 1000;
  EXPECT_TRUE(s.HasThemeBackground());
  EXPECT_EQ(s.ThemeBackgroundLocation(), 0);
}

TEST_F(APPGlobalSettingTest, OrientationLock) {
  struct Case {
    std::int32_t direction;
    bool allowed[5];  // orientation codes 0 to 4
  };
  // Direction 0 admits codes 1 to 4, direction 1 admits 1 and 2, and direction 2 admits 3 and 4.
  // Code 0 is refused under all three.
  const Case cases[] = {
      {0, {false, true, true, true, true}},
      {1, {false, true, true, false, false}},
      {2, {false, false, false, true, true}},
  };
  for (const auto& c : cases) {
    APPGlobalSetting s;
    s.ScreenDirection = c.direction;
    for (int o = 0; o <= 4; ++o)
      EXPECT_EQ(s.AllowsOrientation(o), c.allowed[o]) << c.direction << " " << o;
  }
}

}  // namespace
}  // namespace tessaly
