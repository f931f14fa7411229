/*
 * Builds a LanguageService over a small folder of language files written for each test and checks
 * which language it picks, which texts it returns and what it logs. The fixture writes the
 * configuration and groups first, because the service is handed the folder and the device language
 * at construction and its results depend on what is already there. Tests then look texts up by
 * group and key, and the failing paths are checked twice: by the fallback returned and by the log
 * line.
 */
#include "language/LanguageService.h"

#include <gtest/gtest.h>

#include "language/LanguageFolder.h"
#include "platform/LogCapture.h"

namespace tessaly {
namespace {

class LanguageServiceTest : public ::testing::Test {
 protected:
  // German is configured but gets no folder, which gives the tests a language that can be chosen
  // yet has no texts. The same key has a different text in each of the other languages, so a
  // single lookup shows which language was loaded.
  void SetUp() override {
    folder.Config(R"({"Default": "French", "a": "Chinese", "b": "German"})");
    folder.Group("English", "UI", R"({"Play.Hint": "Hint"})");
    folder.Group("French", "UI", R"({"Play.Hint": "Indice"})");
    folder.Group("Chinese", "UI", R"({"Play.Hint": "提示"})");
  }
  LanguageFolder folder;
  // Built with the fixture, before a test body creates its service, so messages logged while the
  // service is being constructed are caught too.
  LogCapture log;
};

// English is not in the configuration and still comes first. LanguageNames() has one entry fewer
// than Languages(), 3 against 4.
TEST_F(LanguageServiceTest, ListsLanguagesInConfigurationOrderAfterEnglish) {
  LanguageService service(folder.Path(), "Unknown");
  std::vector<std::string> names;
  for (const auto& language : service.Languages()) names.push_back(language.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "French", "Chinese", "German"}));
  EXPECT_EQ(service.LanguageNames().size(), 3u);
}

TEST_F(LanguageServiceTest, DeviceLanguageWinsOverTheDefaultWhenItHasFiles) {
  struct Case {
    const char* device;
    const char* language;
    const char* hint;
  };
  const Case cases[] = {
      {"Unknown", "French", "Indice"},  // the configuration's default
      {"Chinese", "Chinese", "提示"},
      {"English", "English", "Hint"},
  };
  for (const Case& c : cases) {
    LanguageService service(folder.Path(), c.device);
    EXPECT_EQ(service.Language().Name, c.language) << c.device;
    EXPECT_EQ(service.GetTextFromFile("UI", "Play.Hint"), c.hint) << c.device;
  }
}

// Being configured is enough for German to stay the current language; the missing files do not
// switch the service to French or English. Each lookup then returns the fallback passed in.
TEST_F(LanguageServiceTest, ConfiguredLanguageWithoutFilesAnswersFallbacks) {
  LanguageService service(folder.Path(), "German");
  EXPECT_EQ(service.Language().Name, "German");
  EXPECT_TRUE(log.Contains("Localization Files Not Found : German"));
  EXPECT_EQ(service.GetStringFromFile("UI", "Play.Hint", "Hint"), "Hint");
  EXPECT_TRUE(log.Contains("Localization File Not Found : UI"));
}

// A name outside the configured list ends at English, not at the configured default, which is
// French here and was current until this call.
TEST_F(LanguageServiceTest, UnknownLanguageFallsBackToEnglish) {
  LanguageService service(folder.Path(), "Unknown");
  service.SetLanguage({"Klingon"});
  EXPECT_TRUE(log.Contains("Invalid Language Klingon"));
  EXPECT_EQ(service.Language().Name, "English");
  EXPECT_EQ(service.GetTextFromFile("UI", "Play.Hint"), "Hint");
}

TEST_F(LanguageServiceTest, MissingKeyGivesTheFallbackUnformatted) {
  LanguageService service(folder.Path(), "English");
  EXPECT_EQ(
      service.GetStringFromFile("UI", "StyleSetting.ShareTitle1", "What a fun {0} game!", {"x"}),
      "What a fun {0} game!");
  EXPECT_TRUE(log.Contains("Localization group: UI Key: StyleSetting.ShareTitle1 Not Found"));
}

// StringDictionary() is one table across all groups, so the second Play.Hint is dropped there and
// logged. Lookups that name a group still see that group's own text, which is why both values
// remain reachable.
TEST_F(LanguageServiceTest, FirstGroupReadKeepsADuplicatedKey) {
  folder.Group("English", "Help", R"({"Play.Hint": "Ask for a hint", "Guide1": "Drag a card"})");
  LanguageService service(folder.Path(), "English");
  EXPECT_EQ(service.Files(), (std::vector<std::string>{"Help", "UI"}));
  EXPECT_EQ(service.StringDictionary().at("Play.Hint"), "Ask for a hint");
  EXPECT_TRUE(log.Contains("Duplicate string : UI : Play.Hint"));
  EXPECT_EQ(service.GetTextFromFile("UI", "Play.Hint"), "Hint");
  EXPECT_EQ(service.GetTextFromFile("Help", "Play.Hint"), "Ask for a hint");
}

TEST_F(LanguageServiceTest, BrokenFilesAreSkippedAndTheRestRead) {
  const std::pair<const char*, const char*> broken[] = {
      {"Broken", R"({"Play.Undo": "Undo")"},            // cut short
      {"Numbers", R"({"Play.Undo": "Undo", "n": 3})"},  // a value that is not a text
      {"List", R"(["Undo"])"},
  };
  for (const auto& [group, json] : broken) folder.Group("English", group, json);
  LanguageService service(folder.Path(), "English");
  // One bad value rejects the whole file: Numbers has a good Play.Undo beside its number, yet the
  // group is not listed.
  EXPECT_EQ(service.Files(), std::vector<std::string>{"UI"});
  for (const auto& [group, json] : broken) {
    EXPECT_TRUE(log.Contains("Localization file")) << group;
    EXPECT_EQ(service.GetStringFromFile(group, "Play.Undo", "Undo"), "Undo");
  }
  EXPECT_EQ(service.GetTextFromFile("UI", "Play.Hint"), "Hint");
}

TEST_F(LanguageServiceTest, PlaceholderMismatchShowsTheTextAsWritten) {
  folder.Group("English", "UI", R"({"Play.HintDesc": "Hint {0} of {1}", "Bad": "{0} of {2}"})");
  LanguageService service(folder.Path(), "English");
  EXPECT_EQ(service.GetStringFromFile("UI", "Play.HintDesc", "", {"1", "3"}), "Hint 1 of 3");
  // Two arguments fill only {0} and {1}, so {2} has nothing to take and the whole text comes back
  // unfilled, {0} included.
  EXPECT_EQ(service.GetStringFromFile("UI", "Bad", "", {"1", "3"}), "{0} of {2}");
  EXPECT_TRUE(log.Contains("placeholders do not match"));
  // A pattern given as the fallback is filled in when the key is missing.
  EXPECT_EQ(service.FormatFromFile("UI", "Play.Nothing", "{0} of {1}", {"1", "3"}), "1 of 3");
  EXPECT_EQ(service.FormatFromFile("UI", "Play.HintDesc", "", {"2", "3"}), "Hint 2 of 3");
  EXPECT_EQ(service.FormatFromFile("UI", "Bad", "", {"1", "3"}), "{0} of {2}");
}

TEST_F(LanguageServiceTest, BrokenOrMissingConfigurationLeavesEnglish) {
  for (const char* config :
       std::initializer_list<const char*>{"not json", R"({"Default": 3})", nullptr}) {
    LanguageFolder other;
    // The null entry stands for a folder with no configuration file at all.
    if (config) other.Config(config);
    other.Group("English", "UI", R"({"Play.Hint": "Hint"})");
    LanguageService service(other.Path(), "French");
    EXPECT_EQ(service.Language().Name, "English");
    EXPECT_EQ(service.Languages().size(), 1u);
    EXPECT_EQ(service.GetTextFromFile("UI", "Play.Hint"), "Hint");
  }
}

TEST_F(LanguageServiceTest, UnboundInstanceAnswersFallbacks) {
  LanguageService::Bind(nullptr);
  EXPECT_EQ(LanguageService::Instance().GetStringFromFile("UI", "Play.Hint", "Hint"), "Hint");
  LanguageService service(folder.Path(), "French");
  LanguageService::Bind(&service);
  EXPECT_EQ(LanguageService::Instance().GetTextFromFile("UI", "Play.Hint"), "Indice");
  // Unbinds the local service before it goes out of scope, so later tests start from an unbound
  // instance.
  LanguageService::Bind(nullptr);
}

}  // namespace
}  // namespace tessaly
