/*
 * Converts a game status to its stored name and back through one table indexed by the enum value.
 */
#include "records/GameStatus.h"

#include <array>

namespace tessaly {
namespace {

// A name's place here is its status number, so reordering the list alone would pair names with the
// wrong status.
constexpr std::array<std::string_view, 5> kNames = {"Start", "Playing", "LevelClear", "Pause",
                                                    "Win"};

}  // namespace

std::optional<std::string_view> EnumMemberName(GameStatus status) {
  const auto value = static_cast<std::int32_t>(status);
  if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<std::size_t>(value)];
}

bool ParseEnumMember(std::string_view name, GameStatus& status) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      status = static_cast<GameStatus>(i);
      return true;
    }
  }
  // An unknown name leaves status untouched.
  return false;
}

}  // namespace tessaly
