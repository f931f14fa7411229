#pragma once
// Small text helpers shared by the engine's text forms (deal entries, undo steps, hints):
// splitting at a separator and strict number and boolean reading.

#include <optional>
#include <string_view>
#include <vector>

namespace tessaly::TextFields {

// Splits at every separator; "a__b" gives "a", "", "b" and "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Without spaces, tabs, carriage returns and newlines at either end.
std::string_view Trim(std::string_view text);

// A whole decimal integer with an optional leading minus; nothing for anything else.
std::optional<int> ParseInt(std::string_view text);

// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tessaly::TextFields
