/*
 * Runs IsOpenableUrl over a table of addresses: web, mail and store links with something after the
 * scheme pass, also with the scheme in capitals, while local paths, script, bare schemes, names
 * without a scheme and text holding a line break are refused.
 */
#include "platform/UrlPolicy.h"

#include <gtest/gtest.h>

namespace tessaly {

TEST(UrlPolicyTest, OnlyWebMailAndStoreAddressesOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"mailto:help@example.com?subject=Hi", true},
      {"market://details?id=com.example.game", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"http:/local/path", false},
      {"https://", false},
      {"http:///etc", false},
      {"mailto:", false},
      {"https://example.com/\nsecond-line", false},
      {"", false},
      {"example.com", false},
  };
  for (const auto& [url, openable] : cases) {
    EXPECT_EQ(IsOpenableUrl(url), openable) << url;
  }
}

}  // namespace tessaly
