#pragma once
// Time stamps of the way to the first frame. With TESSALY_STARTUP_TRACE set in the environment
// each mark logs "startup: WHAT at T ms (+S ms)": T on the system's monotonic clock (the one a
// parent process can read too, to measure from the moment it started this one), S since the
// program was loaded. Without it a mark costs a branch.

#include <string_view>

namespace tessaly::StartupTrace {

void Mark(std::string_view what);

}  // namespace tessaly::StartupTrace
