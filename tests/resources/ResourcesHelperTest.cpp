#include "resources/ResourcesHelper.h"

#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "ResourceFixture.h"

namespace tessaly {
namespace {

class ResourcesHelperTest : public ResourceFixture {
 protected:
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
    LogCapture log;
    EXPECT_FALSE(ResourcesHelper::GetSprite(c.group, c.sprite).Valid()) << c.group << "/" << c.sprite;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
  }
  EXPECT_FALSE(ResourcesHelper::Textures.count("Unknown"));
}

TEST_F(ResourcesHelperTest, AGroupLoadsOnFirstUseAndIsKept) {
  EXPECT_TRUE(ResourcesHelper::Textures.empty());
  const Sprite queen = ResourcesHelper::GetSprite("GameScreen", "heart1_12");
  ASSERT_TRUE(queen.Valid());
  EXPECT_EQ(ResourcesHelper::Textures.size(), 1u);
  EXPECT_EQ(ResourcesHelper::Textures.at("GameScreen").size(), 2u);
  EXPECT_FLOAT_EQ(queen.NativeSize().x, 4);

  // Later lookups come from the cache, even once the files are gone.
  std::filesystem::remove_all(Resource("Textures/GameScreen"));
  const size_t textures = loader_->TextureCount();
  const Sprite back = ResourcesHelper::GetGameScreenSprite("bg_cardback_3");
  ASSERT_TRUE(back.Valid());
  EXPECT_EQ(back.texture, queen.texture);  // one atlas page
  EXPECT_EQ(ResourcesHelper::GetSprite("GameScreen", "heart1_12").source.x, queen.source.x);
  EXPECT_EQ(loader_->TextureCount(), textures);
  EXPECT_TRUE(ResourcesHelper::GetSprite("WinGame", "win_crow").Valid());
  EXPECT_EQ(ResourcesHelper::Textures.size(), 2u);
}

TEST_F(ResourcesHelperTest, WithoutALoaderLookupsFailQuietlyWithALogLine) {
  ResourcesHelper::Bind(nullptr);
  LogCapture log;
  EXPECT_FALSE(ResourcesHelper::GetGameScreenSprite("heart1_12").Valid());
  EXPECT_TRUE(log.Contains("resources are not bound yet: GameScreen/heart1_12"));
  EXPECT_EQ(ResourcesHelper::GetAudioClip("putcard"), 0u);
  EXPECT_TRUE(ResourcesHelper::Textures.empty());
}

TEST_F(ResourcesHelperTest, ClipsLoadTogetherOnFirstUseAndUnknownNamesAreLogged) {
  LogCapture log;
  const SoundId putcard = ResourcesHelper::GetAudioClip("putcard");
  EXPECT_NE(putcard, 0u);
  EXPECT_EQ(ResourcesHelper::AudioClipDic.size(), 2u);
  EXPECT_NE(ResourcesHelper::GetAudioClip("collect"), 0u);

  // The folder is read once: a clip that appears later is not picked up, and an unknown
  // name does not reload every clip.
  WriteWav("Sounds/wingame.wav");
  EXPECT_EQ(ResourcesHelper::GetAudioClip("wingame"), 0u);
  EXPECT_TRUE(log.Contains("no sound clip named \"wingame\""));
  EXPECT_EQ(ResourcesHelper::AudioClipDic.size(), 2u);
  EXPECT_EQ(ResourcesHelper::GetAudioClip("putcard"), putcard);

  platform_->GetAudio().Play(putcard);
  EXPECT_EQ(platform_->GetAudio().PlayedLog(), std::vector<std::string>{"putcard"});
}

TEST_F(ResourcesHelperTest, BindingAgainEmptiesTheCaches) {
  ASSERT_TRUE(ResourcesHelper::GetGameScreenSprite("heart1_12").Valid());
  ASSERT_NE(ResourcesHelper::GetAudioClip("putcard"), 0u);
  ResourcesHelper::Bind(loader_.get());
  EXPECT_TRUE(ResourcesHelper::Textures.empty());
  EXPECT_TRUE(ResourcesHelper::AudioClipDic.empty());
}

}  // namespace
}  // namespace tessaly
