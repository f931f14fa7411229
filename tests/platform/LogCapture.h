#pragma once
// Collects log lines for the lifetime of a test so it can check that a failure was reported.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace tessaly {

class LogCapture {
 public:
  LogCapture() : previous_(SetLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
  ~LogCapture() { SetLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace tessaly
