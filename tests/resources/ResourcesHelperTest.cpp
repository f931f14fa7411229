/*
 * Exercises sprite and clip lookups against small files written for each test. The helper is
 * static, so the fixture binds a fresh loader to it before each test and unbinds it afterwards.
 * Sprites are loaded through that loader one picture at a time, while clips fill a shared
 * dictionary in one go on the first request.
 */
#include "resources/ResourcesHelper.h"

#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "ResourceFixture.h"

namespace tessaly {
namespace {

class ResourcesHelperTest : public ResourceFixture {
 protected:
  // The base SetUp runs first because the writers and the platform used below come from it. The
  // files must exist before any lookup, and the loader before Bind, which takes a plain pointer to
  // it.
  void SetUp() override {
    ResourceFixture::SetUp();
    WritePng("Textures/GameScreen/GamePage_Solitaire/heart1_12.png", 12, 18, Pattern(12, 18, 1));
    WritePng("Textures/GameScreen/GamePage_Solitaire/bg_cardback_3.png", 12, 18, Pattern(12, 18, 2));
    WritePng("Textures/WinGame/WinGame/win_crow.png", 9, 9, Pattern(9, 9, 3));
    WriteWav("Sounds/putcard.wav");
    WriteWav("Sounds/collect.wav");
    loader_ = std::make_unique<ResourceLoader>(*platform_);
    ResourcesHelper::Bind(loader_.get());
  }
  // The static binding outlives the fixture object, so it is cleared before loader_ is destroyed;
  // otherwise the next user would reach a dead loader.
  void TearDown() override { ResourcesHelper::Bind(nullptr); }

  std::unique_ptr<ResourceLoader> loader_;
};

TEST_F(ResourcesHelperTest, EveryGroupNamesItsFolder) {
  const std::map<std::string, std::string, std::less<>> expected = {
      {"GameScreen", "Textures/GameScreen/GamePage_Solitaire"},
      {"NewGamePage", "Textures/GameScreen/NewGamePage"},
      {"QuitScreen", "Textures/QuitScreen"},
      {"StandardCard", "Textures/GameScreen/StandCard1"},
      {"Setting", "Textures/Setting"},
      {"DailyChallenge", "Textures/DailyChallenge/DailyChallenge"},
      {"WinGame", "Textures/WinGame/WinGame"},
  };
  // Comparing the whole map makes an extra group fail as well as a missing or misdirected one.
  EXPECT_EQ(ResourcesHelper::AllTexture, expected);
}

TEST_F(ResourcesHelperTest, FailedLookupsGiveNoSpriteAndTheirLogLine) {
  struct Case {
    const char* group;
    const char* sprite;
    const char* logLine;
  };
  const Case cases[] = {
      {"", "heart0_12", "Get Sprite is error: /heart0_12"},  // face style 0
      {"GameScreen", "", "Get Sprite is error: GameScreen/"},
      {"Unknown", "heart1_12", "Load Unknown/heart1_12 error"},
      {"GameScreen", "heart1_14", "no sprite GameScreen/heart1_14"},
      {"StandardCard", "heart3_1", "no sprite StandardCard/heart3_1"},  // known group, folder missing
  };
  for (const auto& c : cases) {
    // A new capture for each case stops a line logged by an earlier case from satisfying this one.
    LogCapture log;
    EXPECT_FALSE(ResourcesHelper::GetSprite(c.group, c.sprite).Valid()) << c.group << "/" << c.sprite;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
  }
}

TEST_F(ResourcesHelperTest, APictureLoadsOnFirstUseAndIsKept) {
  const Sprite queen = ResourcesHelper::GetSprite("GameScreen", "heart1_12");
  ASSERT_TRUE(queen.Valid());
  // The picture is 12 pixels wide and reports a native width of 4, so three pixels make one unit.
  EXPECT_FLOAT_EQ(queen.NativeSize().x, 4);
  EXPECT_EQ(loader_->TextureCount(), 1u);  // the group's other picture waits until asked for
  EXPECT_EQ(ResourcesHelper::GetSprite("GameScreen", "heart1_12").texture, queen.texture);
  EXPECT_EQ(loader_->TextureCount(), 1u);
  EXPECT_TRUE(ResourcesHelper::GetGameScreenSprite("bg_cardback_3").Valid());
  EXPECT_TRUE(ResourcesHelper::GetSprite("WinGame", "win_crow").Valid());
  // Three textures are the heart, the card back and the crow, each loaded by its own lookup.
  EXPECT_EQ(loader_->TextureCount(), 3u);

  // Loading and releasing a group keep the sprites handed out.
  ResourcesHelper::LoadGroup("WinGame");
  // The list mixes a loaded picture with a name that has no file, and the next call names an
  // unknown group. Both must be harmless, and the queen handed out earlier must keep its texture.
  ResourcesHelper::ReleaseGroup("GameScreen", {"heart1_12", "no_such_picture"});
  ResourcesHelper::ReleaseGroup("Unknown");
  EXPECT_EQ(ResourcesHelper::GetSprite("GameScreen", "heart1_12").texture, queen.texture);
  EXPECT_EQ(loader_->TextureCount(), 3u);
}

TEST_F(ResourcesHelperTest, WithoutALoaderLookupsFailQuietlyWithALogLine) {
  ResourcesHelper::Bind(nullptr);
  LogCapture log;
  EXPECT_FALSE(ResourcesHelper::GetGameScreenSprite("heart1_12").Valid());
  EXPECT_TRUE(log.Contains("resources are not bound yet: GameScreen/heart1_12"));
  EXPECT_EQ(ResourcesHelper::GetAudioClip("putcard"), 0u);
}

TEST_F(ResourcesHelperTest, ClipsLoadTogetherOnFirstUseAndUnknownNamesAreLogged) {
  LogCapture log;
  const SoundId putcard = ResourcesHelper::GetAudioClip("putcard");
  EXPECT_NE(putcard, 0u);
  // Asking for one clip has filled the dictionary with both files that SetUp wrote.
  EXPECT_EQ(ResourcesHelper::AudioClipDic.size(), 2u);
  EXPECT_NE(ResourcesHelper::GetAudioClip("collect"), 0u);

  // The folder is read once: a clip that appears later is not picked up, and an unknown
  // name does not reload every clip.
  WriteWav("Sounds/wingame.wav");
  // Zero is the id for a clip that was not found, and the failed name must not be added to the
  // dictionary either.
  EXPECT_EQ(ResourcesHelper::GetAudioClip("wingame"), 0u);
  EXPECT_TRUE(log.Contains("no sound clip named \"wingame\""));
  EXPECT_EQ(ResourcesHelper::AudioClipDic.size(), 2u);
  EXPECT_EQ(ResourcesHelper::GetAudioClip("putcard"), putcard);

  platform_->GetAudio().Play(putcard);
  EXPECT_EQ(platform_->GetAudio().PlayedLog(), std::vector<std::string>{"putcard"});
}

TEST_F(ResourcesHelperTest, BindingAgainEmptiesTheClipCache) {
  // This lookup fills the cache first; without it the empty check below would pass even if Bind
  // cleared nothing. Binding the same loader again is enough to clear it.
  ASSERT_NE(ResourcesHelper::GetAudioClip("putcard"), 0u);
  ResourcesHelper::Bind(loader_.get());
  EXPECT_TRUE(ResourcesHelper::AudioClipDic.empty());
}

}  // namespace
}  // namespace tessaly
