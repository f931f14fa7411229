#pragma once
// How long a headless script lets time pass ("wait 12", "hold undo 1.5s"): a whole number is
// frames of 1/60 s, a number with "s" is seconds. Every form is capped at a day of play so a
// slip of the keyboard cannot keep a script running for ever.

#include <optional>
#include <string>

namespace tessaly {

constexpr int kScriptFramesPerSecond = 60;
constexpr int kLongestScriptFrames = 24 * 3600 * kScriptFramesPerSecond;

// The frames a duration word stands for; nothing when it is not one or runs past the cap.
std::optional<int> ParseScriptDuration(const std::string& word);

}  // namespace tessaly
