/*
 * Checks that SetLogSink returns the sink it replaces, and that a line goes only to the sink
 * installed when it is logged.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {

TEST(LogTest, SinkReceivesLinesUntilRestored) {
  std::vector<std::string> lines;
  auto previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  Log("first");
  Log("second");
  SetLogSink(previous);
  Log("to stderr");
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
}

}  // namespace tessaly
