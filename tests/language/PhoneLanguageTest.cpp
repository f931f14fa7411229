/*
 * Checks how a device's language tag becomes the English language name used elsewhere, and which
 * names can be reported. Tags come with either separator and in any letter case. Chinese is split
 * by region or script: TW, HK, MO and Hant give Traditional, the rest shown give Chinese. A code
 * without a name gives Unknown.
 */
#include "language/PhoneLanguage.h"

#include <gtest/gtest.h>

namespace tessaly {

TEST(PhoneLanguageTest, DeviceTagsBecomeEnglishNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "English"},          {"en_GB", "English"},       {"de_AT", "German"},
      {"pt-BR", "Portuguese"},    {"ar_EG", "Arabic"},        {"nb_NO", "Norwegian"},
      {"iw_IL", "Hebrew"},        {"hr_HR", "SerboCroatian"}, {"JA_jp", "Japanese"},
      {"zh", "Chinese"},          {"zh_CN", "Chinese"},       {"zh_SG", "Chinese"},
      {"zh_Hans", "Chinese"},     {"zh_TW", "Traditional"},   {"zh_HK", "Traditional"},
      {"zh_Hant", "Traditional"}, {"zh-hant", "Traditional"}, {"zh_MO", "Traditional"},
      {"ast_ES", "Unknown"},      {"xx", "Unknown"},
  };
  for (const auto& [tag, name] : cases) {
    EXPECT_EQ(PhoneLanguage(tag).PhoneCurrentLanguage(), name) << tag;
  }
}

TEST(PhoneLanguageTest, KnownNamesAreTheReportedOnes) {
  const auto& names = PhoneLanguage::KnownNames();
  for (const char* name : {"Chinese", "Traditional", "English", "Arabic", "SerboCroatian"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  // The longer Chinese names are not reported as such; Reported() turns ChineseTraditional into
  // the short form.
  EXPECT_EQ(std::find(names.begin(), names.end(), "ChineseSimplified"), names.end());
  EXPECT_EQ(PhoneLanguage::Reported("ChineseTraditional"), "Traditional");
  EXPECT_EQ(PhoneLanguage::Reported("French"), "French");
}

}  // namespace tessaly
