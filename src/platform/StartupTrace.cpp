/*
 * Logs how far start-up has come at each mark, measured against a time taken while the program's
 * static objects are initialised; the environment is consulted once, at that same stage.
 */
#include "platform/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

namespace tessaly::StartupTrace {
namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point kLoaded = Clock::now();
const bool kOn = std::getenv("TESSALY_STARTUP_TRACE") != nullptr;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

void Mark(std::string_view what) {
  if (!kOn) return;
  const Clock::time_point now = Clock::now();
  char line[160];
  // A string_view need not end in NUL, so its length is passed along; text beyond 159 characters
  // is cut.
  std::snprintf(line, sizeof line, "startup: %.*s at %.3f ms (+%.1f ms)", static_cast<int>(what.size()), what.data(),
                Milliseconds(now.time_since_epoch()), Milliseconds(now - kLoaded));
  Log(line);
}

}  // namespace tessaly::StartupTrace
