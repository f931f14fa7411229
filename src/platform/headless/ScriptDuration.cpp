/*
 * Turns a script's duration word into a frame count, through one range check for both forms: "12"
 * gives 12 and "1.5s" gives 1.5 * 60 = 90.
 */
#include "platform/headless/ScriptDuration.h"

#include <charconv>
#include <cmath>

namespace tessaly {

std::optional<int> ParseScriptDuration(const std::string& word) {
  const bool seconds = !word.empty() && word.back() == 's';
  const char* first = word.data();
  const char* last = word.data() + word.size() - (seconds ? 1 : 0);
  double frames = 0;
  if (seconds) {
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    frames = std::round(value * kScriptFramesPerSecond);
  } else {
    long long value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Parsing must reach the end of the word, so "1.5" without the "s" is refused.
    if (error != std::errc() || end != last) return std::nullopt;
    frames = static_cast<double>(value);
  }
  // Checked before the cast, since converting a double too large for int is undefined.
  if (frames < 0 || frames > kLongestScriptFrames) return std::nullopt;
  return static_cast<int>(frames);
}

}  // namespace tessaly
