#pragma once
// Fills composite-format placeholders: "{0}" is the first argument, "{1}" the second;
// "{{" and "}}" are literal braces. Translators write these texts, so a placeholder without
// an argument or a stray brace must not break the game: the caller then shows the text
// as it stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The filled-in text, or nullopt when a placeholder names a missing argument or the braces
// do not pair up.
std::optional<std::string> FormatText(std::string_view text, const std::vector<std::string>& args);

// The placeholder numbers a text uses, in ascending order without repeats; nullopt when its
// braces do not pair up.
std::optional<std::vector<int>> PlaceholdersOf(std::string_view text);

}  // namespace tessaly
