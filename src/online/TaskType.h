#pragma once
// The kinds of theme task. Progress is only ever reported for DailyGame.

#include <cstdint>
#include <string>

namespace tessaly {

enum class TaskType : std::int32_t {
  None = -1,
  LoginLine = 0,
  ChallengeWinCount = 1,
  GameWinCount = 2,
  Share = 3,
  DailyGame = 4,
};

inline std::string TaskTypeName(TaskType type) {
  switch (type) {
    case TaskType::None:
      return "None";
    case TaskType::LoginLine:
      return "LoginLine";
    case TaskType::ChallengeWinCount:
      return "ChallengeWinCount";
    case TaskType::GameWinCount:
      return "GameWinCount";
    case TaskType::Share:
      return "Share";
    case TaskType::DailyGame:
      return "DailyGame";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tessaly
