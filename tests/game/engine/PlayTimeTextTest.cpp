/*
 * Checks how seconds become clock text.
 */
#include "game/engine/PlayTimeText.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(PlayTimeTextTest, Formats) {
  struct Case {
    float seconds;
    bool showHour;
    const char* text;
  };
  // Fractions are dropped, so 425.9 gives 7 minutes and 5 seconds. Hours appear from 3600 seconds
  // on even when showHour is false.
  const Case cases[] = {
      {0, true, "00:00:00"},
      {425.9f, true, "00:07:05"},
      {3723, true, "01:02:03"},
      {360000, true, "100:00:00"},
      {65, false, "01:05"},
      {3600, false, "01:00:00"},
      {59.99f, true, "00:00:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatePlayTime(c.seconds, c.showHour), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace tessaly
