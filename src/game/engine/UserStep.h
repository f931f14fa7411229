#pragma once
// One undo record: a move of a run between columns, a collected suit (to 11) or a row dealt
// from the stock (-2 to -1). The undo list of a game is a list of these, oldest first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

struct UserStep {
  bool WashCardList = false;  // never set; kept for the text form
  std::int32_t FromColumn = -2;
  std::int32_t ToColumn = -2;
  bool PreCardIsBack = false;  // the step exposed a face-down card, which was turned up
  std::int32_t CardCount = 0;

  bool IsMove() const;
  bool IsCollection() const;
  bool IsRowDeal() const;

  // "From_To_Count_PreCardIsBack_WashCardList", booleans as "True"/"False".
  std::string ToString() const;
  // Reads the text form (booleans in any letter case); nothing when it is not readable.
  static std::optional<UserStep> StringToStepAction(std::string_view stepstring);

  bool operator==(const UserStep&) const = default;
};

}  // namespace tessaly
