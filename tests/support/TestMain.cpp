// The main of every test program. The game's built-in content server is a fixed port on this
// machine, where a developer may be serving content by hand: a test would then meet whatever
// that server says, or wait on it. Run by ctest or by hand, a test program points the game at
// the address where nothing listens that ctest gives (tests that need a server start their own
// and set it themselves).

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("TESSALY_CONTENT_SERVER", TESSALY_TEST_CONTENT_SERVER, 1);
  setenv("TESSALY_TIME_SERVER", TESSALY_TEST_CONTENT_SERVER "time", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
