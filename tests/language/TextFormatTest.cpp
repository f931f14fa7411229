/*
 * Checks the filling of numbered placeholders and the listing of the numbers a text uses. Both
 * answer with no value when the braces are malformed, which callers can tell apart from an empty
 * result.
 */
#include "language/TextFormat.h"

#include <gtest/gtest.h>

namespace tessaly {

TEST(TextFormatTest, FillsPlaceholdersAndEscapes) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Hint {0} of {1}", {"2", "5"}, "Hint 2 of 5"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0}{0}", {"x"}, "xx"},
      {"no placeholders", {"unused"}, "no placeholders"},
      {"{{literal}} {0}", {"7"}, "{literal} 7"},
      {"{0:D2} and {1,3}", {"4", "5"}, "4 and 5"},
      // Translators' slips: the caller shows the text unfilled.
      {"{1}", {"only one"}, std::nullopt},
      {"{0", {"a"}, std::nullopt},
      {"0}", {"a"}, std::nullopt},
      {"{}", {"a"}, std::nullopt},
      {"{x}", {"a"}, std::nullopt},
      {"{-1}", {"a"}, std::nullopt},
      {"{99999999999999999999}", {"a"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatText(c.text, c.args), c.expected) << c.text;
  }
}

// The list is sorted and holds each number once, so translations may reorder or repeat
// placeholders and still compare equal to English.
TEST(TextFormatTest, ListsPlaceholdersInOrder) {
  EXPECT_EQ(PlaceholdersOf("{1} {0} {1}"), (std::vector<int>{0, 1}));
  EXPECT_EQ(PlaceholdersOf("{{0}}"), std::vector<int>{});
  EXPECT_EQ(PlaceholdersOf("{0"), std::nullopt);
}

}  // namespace tessaly
