/*
 * Builds the deployment settings from environment variables laid over built-in defaults.
 * FromEnvironment passes each text setting through Apply with a check suited to its kind, while
 * ReadCounts parses the three deal counts. A setting that is missing or fails its check keeps its
 * default without affecting the others.
 */
#include "app/AppDeployment.h"

#include "platform/Log.h"
#include "platform/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <functional>

namespace tessaly {
namespace {

bool IsWebAddress(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  return web && IsOpenableUrl(url) && url.find_first_of(" \"<>\\^`{|}") == std::string::npos;
}

// A bare address: it goes into a mailto: link, so nothing that could add headers or recipients.
bool IsMailAddress(const std::string& mail) {
  const auto at = mail.find('@');
  // Requires exactly one @ with at least one character on each side.
  if (at == std::string::npos || at == 0 || at + 1 >= mail.size() ||
      mail.find('@', at + 1) != std::string::npos)
    return false;
  // The unsigned char parameter matters: std::isalnum is undefined for negative char values, which
  // non-ASCII bytes can be.
  return std::all_of(mail.begin(), mail.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '+' || c == '@';
  });
}

bool IsIdentifier(const std::string& id) {
  return !id.empty() && id.size() <= 200 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/' || c == ':' || c == '~';
  });
}

void Apply(const EnvLookup& env, const char* name, std::string& field,
           const std::function<bool(const std::string&)>& valid) {
  auto value = env(name);
  if (!value) return;
  // A variable set to empty text counts as unusable too, since all three checks reject it.
  if (!valid(*value)) {
    Log(std::string("ignoring ") + name + ": not a usable value, keeping \"" + field + "\"");
    return;
  }
  field = *value;
}

// Three positive counts separated by commas.
std::optional<std::array<std::int32_t, 3>> ReadCounts(const std::string& text) {
  std::array<std::int32_t, 3> counts{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const auto [stop, error] = std::from_chars(at, end, counts[i]);
    // from_chars skips no leading spaces and reports overflow as an error, so "20, 20,20" fails at
    // its second count.
    if (error != std::errc() || counts[i] < 1) return std::nullopt;
    at = stop;
    if (i + 1 < counts.size()) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
  }
  // The last count takes no comma, so anything after it, as in "20,20,20,5", refuses the whole
  // text.
  if (at != end) return std::nullopt;
  return counts;
}

}  // namespace

AppDeployment AppDeployment::FromEnvironment(const EnvLookup& env) {
  AppDeployment d;
  Apply(env, "TESSALY_CONTENT_SERVER", d.ContentServerUrl, IsWebAddress);
  // Runs after Apply so that a supplied address gets the slash too; the content paths in AppConfig
  // have no leading one.
  if (!d.ContentServerUrl.ends_with('/')) d.ContentServerUrl += '/';
  Apply(env, "TESSALY_TIME_SERVER", d.NetworkTimeUrl, IsWebAddress);
  if (auto counts = env("TESSALY_WIN_DATA_COUNT")) {
    // ReadCounts gives all three or nothing, so "5,6" cannot replace just part of the defaults.
    if (auto read = ReadCounts(*counts)) {
      d.WinDataNetCount = *read;
    } else {
      Log("ignoring TESSALY_WIN_DATA_COUNT: not three positive counts such as 20,20,20");
    }
  }
  Apply(env, "TESSALY_PRIVACY_URL", d.APPPrivacyPolicyUrl, IsWebAddress);
  Apply(env, "TESSALY_TERMS_URL", d.APPTermsUrl, IsWebAddress);
  Apply(env, "TESSALY_STORE_URL", d.StorePageUrl, IsWebAddress);
  Apply(env, "TESSALY_SUPPORT_MAIL", d.SupportMail, IsMailAddress);
  Apply(env, "TESSALY_STORE_PACKAGE", d.StorePackageName, IsIdentifier);
  Apply(env, "TESSALY_BANNER_AD_UNIT", d.BannerAdUnit, IsIdentifier);
  Apply(env, "TESSALY_INTERSTITIAL_AD_UNIT", d.InterstitialAdUnit, IsIdentifier);
  Apply(env, "TESSALY_VIDEO_AD_UNIT", d.VideoAdUnit, IsIdentifier);
  Apply(env, "TESSALY_VIDEO_AD_LOAD_PLACEMENT", d.VideoAdLoadPlacement, IsIdentifier);
  Apply(env, "TESSALY_VIDEO_AD_PLAY_PLACEMENT", d.VideoAdPlayPlacement, IsIdentifier);
  return d;
}

}  // namespace tessaly
