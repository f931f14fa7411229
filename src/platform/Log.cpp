/*
 * Hands each message to the installed sink, or prints it to stderr when none is set.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace tessaly {
namespace {
LogSink& CurrentSink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void Log(std::string_view message) {
  if (auto& sink = CurrentSink()) {
    sink(message);
    return;
  }
  // The view may lack a closing null, so its length is passed.
  std::fprintf(stderr, "[tessaly] %.*s\n", static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace tessaly
