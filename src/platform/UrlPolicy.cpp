#include "platform/UrlPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tessaly {

bool IsOpenableUrl(const std::string& url) {
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 4> kAllowed{"http", "https", "mailto", "market"};
  if (std::find(kAllowed.begin(), kAllowed.end(), scheme) == kAllowed.end()) return false;
  // A web address needs a host; "http:foo" would be read as a local path by some openers.
  if (scheme == "http" || scheme == "https") {
    return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3 && url[colon + 3] != '/';
  }
  return url.size() > colon + 1;
}

}  // namespace tessaly
