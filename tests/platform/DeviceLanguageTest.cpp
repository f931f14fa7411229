/*
 * Checks how a locale name is cut down to a language tag and which environment variable supplies
 * that name. The first test passes names straight to LanguageFromLocale; the second gives
 * DesktopLanguage a lookup over a map, so the machine's own environment plays no part. Names that
 * yield no usable tag end as en in both.
 */
#include "platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaly {

TEST(DeviceLanguageTest, LocaleNamesBecomeLanguageTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt_BR"},
      {"en_US.UTF-8", "en_US"},
      {"de_DE@euro", "de_DE"},
      {"sr_RS.UTF-8@latin", "sr_RS"},
      {"zh_CN.GB18030", "zh_CN"},
      {"fr", "fr"},
      {"ast_ES.UTF-8", "ast_ES"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {".UTF-8", "en"},
      // It names localisation files: anything path-like falls back.
      {"../../etc/passwd", "en"},
      {"en/../x", "en"},
      {"e", "en"},
      {"en_", "en"},
      {"en US", "en"},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(LanguageFromLocale(locale), expected) << "locale \"" << locale << "\"";
  }
}

TEST(DeviceLanguageTest, FirstNonEmptyOfLcAllLcMessagesLang) {
  using Env = std::map<std::string, std::string>;
  const std::pair<Env, const char*> cases[] = {
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "fr_FR"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "de_DE"},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja_JP"},
      {{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "en"},  // C is a choice, not an absence
      {{}, "en"},
  };
  for (const auto& [variables, expected] : cases) {
    const auto& env = variables;
    // An unset variable is an empty optional, distinct from one set to an empty string. The cases
    // expect both to be passed over in favour of the next variable.
    EnvLookup lookup = [&env](const std::string& name) -> std::optional<std::string> {
      auto found = env.find(name);
      return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(DesktopLanguage(lookup), expected);
  }
}

}  // namespace tessaly
