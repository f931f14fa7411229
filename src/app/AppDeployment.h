#pragma once
// The values that belong to whoever deploys the game: server addresses, web pages, the support
// mail address and store and ad identifiers. Each can be set through an environment variable
// (TESSALY_CONTENT_SERVER and so on); the defaults point at a content server on this machine.
// Nothing secret is built in.

#include <array>
#include <cstdint>
#include <string>

#include "platform/PlatformPaths.h"

namespace tessaly {

struct AppDeployment {
  // Base address of the content server, always ending in "/".
  std::string ContentServerUrl = "http://127.0.0.1:8765/";
  // A GET answering the seconds since 1970.
  std::string NetworkTimeUrl = "http://127.0.0.1:8765/time";
  // Winnable deals the content server holds for 1, 2 and 4 suits (TESSALY_WIN_DATA_COUNT,
  // "N1,N2,N4"), so a smaller tree can say what it has.
  std::array<std::int32_t, 3> WinDataNetCount{13754, 6858, 404};
  std::string APPPrivacyPolicyUrl = "http://127.0.0.1:8765/privacy.html";
  std::string APPTermsUrl = "http://127.0.0.1:8765/terms.html";
  // The game's page in a store, where a happy player leaves a rating.
  std::string StorePageUrl = "http://127.0.0.1:8765/store.html";
  std::string SupportMail = "support@example.com";
  std::string StorePackageName = "org.tessaly.spider";
  // The advertising identifiers; the game ships with no advertising network, so they stay
  // empty unless a deployment brings one.
  std::string BannerAdUnit;
  std::string InterstitialAdUnit;
  std::string VideoAdUnit;  // the video network's application identifier
  std::string VideoAdLoadPlacement;
  std::string VideoAdPlayPlacement;

  // The defaults with every setting the environment gives applied. A value that is not a
  // usable address or identifier keeps the default, with a log line.
  static AppDeployment FromEnvironment(const EnvLookup& env);
};

}  // namespace tessaly
