#include "platform/DeviceLanguage.h"

#include <cctype>

namespace tessaly {
namespace {
constexpr const char* kDefaultLanguage = "en";

bool AllOf(std::string_view text, int (*test)(int)) {
  for (unsigned char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

// Language letters, then optionally a separator and a territory or script. The result names
// localisation files, so nothing else may pass (no dots, slashes or spaces).
bool IsPlainTag(std::string_view tag) {
  auto separator = tag.find_first_of("_-");
  std::string_view language = tag.substr(0, separator);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return false;
  if (separator == std::string_view::npos) return true;
  std::string_view region = tag.substr(separator + 1);
  return region.size() >= 2 && region.size() <= 4 && AllOf(region, std::isalnum);
}
}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
  std::string_view tag = locale.substr(0, locale.find_first_of(".@"));
  if (tag.empty() || tag == "C" || tag == "POSIX" || !IsPlainTag(tag)) return kDefaultLanguage;
  return std::string(tag);
}

std::string DesktopLanguage(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = env(name); value && !value->empty()) return LanguageFromLocale(*value);
  }
  return kDefaultLanguage;
}

}  // namespace tessaly
