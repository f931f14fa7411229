#pragma once
// The fixed values several parts of the game share: reference canvas, card tints and scales,
// column spacings, sprite groups of the face styles, calendar colours, content counts. Also
// reaches the deployer's addresses (AppDeployment), which are settings rather than constants.

#include <array>
#include <cstdint>
#include <string>

#include "app/AppDeployment.h"
#include "platform/Geometry.h"
#include "records/DateTime.h"
#include "scene/Rgba.h"
#include "scene/Vec3.h"

namespace tessaly {

class AppConfig {
 public:
  // Origin of the network time.
  static DateTime BaseDateTime();

  // Reference portrait canvas (landscape swaps them).
  static constexpr float ScreenWidth = 720;
  static constexpr float ScreenHeight = 1280;

  static constexpr Rgba WhiteAndAlpha0{1, 1, 1, 0};
  static constexpr Rgba CardGray{199 / 255.0f, 199 / 255.0f, 199 / 255.0f, 1};
  static constexpr Vec3 CardCommonScale{1, 1, 1};
  static constexpr Vec3 CardSelectScale{1.1f, 1.1f, 1};
  static constexpr Vec3 CardCollectScale{1, 1, 0};

  static constexpr float DealNotShowSpace = 10;
  static constexpr float DealShowSpace = 25;
  static constexpr float DealDescendingShowSpace = 40;

  // Sprite group of each face style, by FaceCardIndex.
  static constexpr std::array<const char*, 6> CardDir{
      "", "GameScreen", "GameScreen", "StandardCard", "StandardCard", "StandardCard"};
  // The sprite group of a face style; the first group for an index the game does not know.
  static std::string CardDirFor(std::int32_t faceCardIndex);

  static constexpr Rgba DailyChallengeNotCompleteColor{0, 0, 0, 2 / 255.0f};
  static constexpr Rgba DailyChallengeNotCompleteTextColor{108 / 255.0f, 108 / 255.0f, 108 / 255.0f,
                                                           1};
  static constexpr Rgba DailyChallengeNotReachColor{73 / 255.0f, 102 / 255.0f, 70 / 255.0f, 1};
  static constexpr Rgba SettingPanelUnSelect{71 / 255.0f, 129 / 255.0f, 226 / 255.0f, 1};

  // Screen centre in pixels, fixed the first time it is asked for (or set at start-up).
  static Vec3 CurrentScreenCenter();
  static void SetScreenForCenter(SizeI screen);

  // Winnable deals on the server for a mode (1, 2 or 4 suits), as the deployment says; 0 for
  // any other mode.
  static std::int32_t WinDataNetCountFor(std::int32_t mode);

  static constexpr const char* DailyChallengePath = "SpiderDaily/";
  static constexpr std::int32_t NewPlayerGameTime = 5;
  static constexpr std::int32_t VideoPlayCount = 3;
  static constexpr std::int32_t LocalWorldmapCount = 2;

  // Paths on the content server, below its base address.
  static constexpr const char* WinDataPath = "WinData2/data{0}/{1}";
  static constexpr const char* ServerConfigPath = "Android/config";
  static constexpr const char* ThemeThumbnailPath = "Android/themethumbnail";
  static constexpr const char* ThemePath = "Android/Theme";

  // The deployer's addresses and identifiers (read from the environment on first use).
  static const AppDeployment& Deployment();
  // Replaces them (start-up from another source, tests).
  static void SetDeployment(AppDeployment deployment);
};

}  // namespace tessaly
