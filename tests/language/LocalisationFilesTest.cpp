// Checks the shipped localisation files against English and against the code: every key the
// code asks for exists in every language, no language has a key English lacks, and every
// language uses the same placeholders as English for each key.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "language/TextFormat.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = TESSALY_ASSETS_DIR;
const fs::path kSources = TESSALY_SOURCES_DIR;

// Group -> key -> text.
using Language = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened reads as an empty text, which the callers then see as JSON that is
// not an object.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Problems are recorded as test failures and reading goes on, so one run reports every bad file of
// a language. The result holds only the entries that could be read.
Language ReadLanguage(const std::string& name) {
  Language language;
  std::error_code error;
  const fs::path folder = kAssets / "Localization" / name;
  EXPECT_TRUE(fs::is_directory(folder, error)) << "no folder for " << name;
  if (!fs::is_directory(folder, error)) return language;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // With exceptions turned off, a syntax error gives a discarded value, for which is_object() is
    // false.
    const auto json = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
    EXPECT_TRUE(json.is_object()) << entry.path() << " is not a JSON object";
    if (!json.is_object()) continue;
    auto& group = language[entry.path().stem().string()];
    for (const auto& [key, value] : json.items()) {
      EXPECT_TRUE(value.is_string()) << entry.path() << ": " << key << " is not a text";
      if (value.is_string()) group[key] = value.get<std::string>();
    }
  }
  return language;
}

std::vector<std::string> ConfiguredLanguages() {
  std::vector<std::string> names{"English"};
  const auto config =
      nlohmann::ordered_json::parse(ReadAll(kAssets / "LocalizationConfig.json"), nullptr, false);
  EXPECT_TRUE(config.is_object());
  for (const auto& [member, value] : config.items()) {
    // English is already in the list, so a configuration that names it does not add it twice.
    if (value.is_string() && value != "English") names.push_back(value.get<std::string>());
  }
  return names;
}

// Keys the code puts together from a prefix and a value, with every value it can use.
struct BuiltKey {
  std::string group;
  std::string prefix;
  std::vector<std::string> suffixes;
};
// Both ends are included: Numbers(0, 6) gives the seven texts "0" to "6".
std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}
// The scan of the sources sees only the written prefix of such a key, so the values added at run
// time are listed here by hand. "DailyChallenge.Month" with Numbers(1, 12) stands for
// DailyChallenge.Month1 to DailyChallenge.Month12. A new value or prefix in the code needs an
// entry here to be checked in every language.
const std::vector<BuiltKey>& BuiltKeys() {
  static const std::vector<BuiltKey> keys{
      {"UI",
       "Alert.",
       {"VegasAlert", "DailyNetFailAlert", "DailyDataErrorAlert", "VegasClickBackAlert",
        "EmptyDealCard", "ChangePlayMode"}},
      {"UI", "DailyChallenge.Month", Numbers(1, 12)},
      {"UI", "DailyChallenge.DateMonth", Numbers(1, 12)},
      {"UI", "DailyChallenge.WeekDay", Numbers(0, 6)},
      {"UI", "Task.TaskDesc", Numbers(0, 4)},
      {"Help", "Guide", Numbers(1, 5)},
  };
  return keys;
}

// (group, key) of every lookup in the sources whose group and key are written out, and the
// (group, prefix) of those that add something to a written prefix. Panels' own helpers
// Ui("key", ...) and UiText("key", ...) look in "UI". Any other written text shaped like
// one of our keys ("Win.Score" in a table of rows) counts too, in whatever group has it.
struct CodeKeys {
  std::set<std::pair<std::string, std::string>> exact;
  std::set<std::pair<std::string, std::string>> prefixes;
  std::set<std::string> anyGroup;
};
CodeKeys KeysInCode() {
  CodeKeys keys;
  // The third capture is a plus sign after the key and tells a prefix from a whole key: a key
  // followed by + goes to prefixes, otherwise to exact. \s also matches line ends, so a call
  // broken over several lines is found. The optional > lets AddComponent<LanguageText>("UI",
  // "Play.Undo") match.
  const std::regex lookup(
      R"re((?:GetStringFromFile|GetTextFromFile|FormatFromFile|LanguageText>?)\s*\(\s*"([^"]+)"\s*,\s*"([^"]*)"\s*(\+)?)re");
  // \b keeps longer names that merely end in Ui from counting as the helper.
  const std::regex helper(R"re(\bUi(?:Text)?\s*\(\s*"([^"]*)"\s*(\+)?)re");
  // Only these first words count, followed by a dot and at least one letter or digit. A key family
  // with a new first word must be added here to be noticed outside a lookup call.
  const std::regex keyLike(
      R"re("((?:Common|Mode|Deal|Play|Win|GameOver|Alert|Home|NewGame|Setting|Statistics|StyleSetting|DailyChallenge|MonthPanel|DailyHelp|Task|Rules|Help|RateUs|FirstGame|Guide)\.[A-Za-z0-9]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string text = ReadAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
      const auto& match = *it;
      (match[3].matched ? keys.prefixes : keys.exact).insert({match[1].str(), match[2].str()});
    }
    for (std::sregex_iterator it(text.begin(), text.end(), helper), end; it != end; ++it) {
      const auto& match = *it;
      (match[2].matched ? keys.prefixes : keys.exact).insert({"UI", match[1].str()});
    }
    for (std::sregex_iterator it(text.begin(), text.end(), keyLike), end; it != end; ++it) {
      keys.anyGroup.insert((*it)[1].str());
    }
  }
  return keys;
}

class LocalisationFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : ConfiguredLanguages()) languages[name] = ReadLanguage(name);
  }
  // ConfiguredLanguages() puts English in the list whatever the configuration says, so at() finds
  // an entry even when no English file could be read.
  const Language& English() { return languages.at("English"); }
  std::map<std::string, Language> languages;
};

TEST_F(LocalisationFilesTest, ConfigurationNamesTheRequiredLanguages) {
  for (const char* name :
       {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Dutch", "Polish",
        "Russian", "Turkish", "Japanese", "Korean", "Chinese", "Arabic"}) {
    EXPECT_TRUE(languages.contains(name)) << name;
  }
}

// Compares both ways: the first loop finds keys a translation lacks, the second finds keys it has
// beyond English, and empty texts.
TEST_F(LocalisationFilesTest, EveryLanguageHasEveryEnglishKeyAndNoOther) {
  for (const auto& [name, language] : languages) {
    for (const auto& [group, texts] : English()) {
      for (const auto& [key, text] : texts) {
        const auto found = language.find(group);
        EXPECT_TRUE(found != language.end() && found->second.contains(key))
            << name << " lacks " << group << "/" << key;
      }
    }
    for (const auto& [group, texts] : language) {
      for (const auto& [key, text] : texts) {
        const auto found = English().find(group);
        EXPECT_TRUE(found != English().end() && found->second.contains(key))
            << name << " has " << group << "/" << key << ", which English lacks";
        EXPECT_FALSE(text.empty()) << name << " " << group << "/" << key << " is empty";
      }
    }
  }
}

TEST_F(LocalisationFilesTest, EveryLanguageUsesTheEnglishPlaceholders) {
  for (const auto& [group, texts] : English()) {
    for (const auto& [key, english] : texts) {
      const auto expected = PlaceholdersOf(english);
      // Without a valid English list there is nothing to compare with, so the test stops here.
      ASSERT_TRUE(expected) << "English " << group << "/" << key << " has unpaired braces";
      for (const auto& [name, language] : languages) {
        const auto found = language.find(group);
        // A missing key is reported by the test above, so it is passed over here.
        if (found == language.end() || !found->second.contains(key)) continue;
        // A translation with unpaired braces gives no list at all, which also differs from the
        // expected one.
        EXPECT_EQ(PlaceholdersOf(found->second.at(key)), expected)
            << name << " " << group << "/" << key;
      }
    }
  }
}

TEST_F(LocalisationFilesTest, EveryKeyTheCodeAsksForExistsInEveryLanguage) {
  const CodeKeys code = KeysInCode();
  // Guards against a scan that finds nothing, for instance from a wrong source folder, which would
  // leave few keys to check.
  EXPECT_FALSE(code.exact.empty());
  std::set<std::pair<std::string, std::string>> wanted = code.exact;
  for (const BuiltKey& built : BuiltKeys()) {
    for (const std::string& suffix : built.suffixes)
      wanted.insert({built.group, built.prefix + suffix});
  }
  for (const auto& entry : code.prefixes) {
    const auto& [group, prefix] = entry;
    // The lambda captures entry whole, because C++17 does not let a lambda capture the structured
    // bindings group and prefix.
    const bool listed = std::any_of(
        BuiltKeys().begin(), BuiltKeys().end(),
        [&entry](const BuiltKey& built) { return built.group == entry.first && built.prefix == entry.second; });
    EXPECT_TRUE(listed) << "the code builds keys from " << group << "/" << prefix
                        << "; list every value it can add in BuiltKeys";
  }
  for (const auto& [name, language] : languages) {
    for (const auto& [group, key] : wanted) {
      const auto found = language.find(group);
      EXPECT_TRUE(found != language.end() && found->second.contains(key))
          << name << " lacks " << group << "/" << key;
    }
    for (const std::string& key : code.anyGroup) {
      // A written prefix such as "DailyChallenge.Month" has the shape of a key but is not one. Its
      // full keys are already in wanted, so it is skipped.
      const bool prefix = std::any_of(BuiltKeys().begin(), BuiltKeys().end(),
                                      [&](const BuiltKey& built) { return built.prefix == key; });
      if (prefix) continue;
      const bool held = std::any_of(language.begin(), language.end(),
                                    [&](const auto& group) { return group.second.contains(key); });
      EXPECT_TRUE(held) << name << " lacks " << key << ", which the code names";
    }
  }
}

}  // namespace
}  // namespace tessaly
