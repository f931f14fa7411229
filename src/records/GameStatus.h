#pragma once
// State of the game on the table, kept in the progress record and stored by name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

enum class GameStatus : std::int32_t { Start = 0, Playing = 1, LevelClear = 2, Pause = 3, Win = 4 };

// The member name of a status ("Playing"), or nothing for a value outside the five.
std::optional<std::string_view> EnumMemberName(GameStatus status);
// Reads a status by its member name.
bool ParseEnumMember(std::string_view name, GameStatus& status);

}  // namespace tessaly
