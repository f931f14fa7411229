/*
 * Checks which resource names may become file paths and how a permitted name is joined to a root
 * folder. The first test runs the name check by itself, and the second goes through the resolver,
 * which yields no path and logs the refused name.
 */
#include "resources/ResourcePath.h"

#include <gtest/gtest.h>

#include "platform/LogCapture.h"

namespace tessaly {
namespace {

struct NameCase {
  const char* name;
  bool safe;
};

TEST(ResourcePathTest, OnlyPlainRelativeNamesAreSafe) {
  const NameCase cases[] = {
      {"Textures/GameScreen/background_3_v", true},
      {"Sounds/putcard", true},
      {"a", true},
      {"..hidden/x", true},  // a dot-led name is still inside the folder
      {"", false},
      {"/etc/passwd", false},
      {"../secrets", false},
      {"Textures/../../secrets", false},
      {"Textures/..", false},
      {"./Textures/x", false},
      {"Textures//x", false},
      {"Textures/x/", false},
      {"Textures\\..\\x", false},
      {"C:/Windows/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourcePath::IsSafe(c.name), c.safe) << c.name;
  // The explicit length of 16 keeps the embedded NUL and the text after it. Built from a plain C
  // string, the view would end at "Textures/x", an acceptable name.
  EXPECT_FALSE(ResourcePath::IsSafe(std::string_view("Textures/x\0/../y", 16)));
}

TEST(ResourcePathTest, ResolvesUnderTheRootAndRefusesEscapesWithALogLine) {
  LogCapture log;
  auto file = ResourcePath::Resolve("/res", "Textures/GameScreen/background_12_v", ".png");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, std::filesystem::path("/res/Textures/GameScreen/background_12_v.png"));
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_FALSE(ResourcePath::Resolve("/res", "../../etc/passwd", ".png"));
  EXPECT_TRUE(log.Contains("refusing resource path outside the resource folder: \"../../etc/passwd\""));
}

}  // namespace
}  // namespace tessaly
