#pragma once
// The one logger of the game. Lines go to stderr; tests can capture them to check that a
// failure was reported.

#include <functional>
#include <string>
#include <string_view>

namespace tessaly {

void Log(std::string_view message);

// Replaces where log lines go (nullptr restores stderr). Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace tessaly
