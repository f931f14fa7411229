/*
 * Builds a mailto: address by percent-encoding each part and joining them, with the "@" of the
 * address put back afterwards.
 */
#include "app/MailtoUrl.h"

#include <cctype>

namespace tessaly {

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first, then low: a space, 0x20, becomes "%20". The unsigned loop variable keeps
      // both indexes within 0 to 15 for bytes above 127.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
  // The "@" stays literal; anything else that is not plain would end the address early.
  std::string to = PercentEncode(address);
  // A "%40" typed in the address is already "%2540" here, so it does not match.
  for (auto at = to.find("%40"); at != std::string::npos; at = to.find("%40", at + 1)) to.replace(at, 3, "@");
  return "mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

}  // namespace tessaly
