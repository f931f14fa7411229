#pragma once
// One undo step as the progress record keeps it: where cards came from and went to, how many,
// and whether the step turned up a face-down card. Taking a step back on the table is the
// game engine's work; this is the step's data and text forms.

#include "records/XmlFieldTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

struct UserStep {
  static constexpr const char* XmlName = "UserStep";

  bool WashCardList = false;
  std::int32_t FromColumn = -2;
  std::int32_t ToColumn = -2;
  bool PreCardIsBack = false;
  std::int32_t CardCount = 0;
  std::int32_t index = 0;  // scratch counter of the engine while undoing; never stored

  bool operator==(const UserStep& other) const {
    return WashCardList == other.WashCardList && FromColumn == other.FromColumn &&
           ToColumn == other.ToColumn && PreCardIsBack == other.PreCardIsBack &&
           CardCount == other.CardCount;
  }
  static const XmlFieldTable<UserStep>& XmlFields();

  // A run moved between two table columns.
  bool IsMove() const { return FromColumn >= 0 && FromColumn <= 9 && ToColumn >= 0 && ToColumn <= 9; }
  // A completed suit left column FromColumn for the collection (11).
  bool IsCollection() const { return FromColumn >= 0 && FromColumn <= 9 && ToColumn == 11; }
  // A row of ten dealt from the stock (-2) to the columns (-1).
  bool IsRowDeal() const { return FromColumn == -2 && ToColumn == -1; }

  // "From_To_CardCount_PreCardIsBack_WashCardList" with booleans as "True"/"False".
  std::string ToString() const;
  // Reads the text form (booleans in any letter case); nothing when it does not read.
  static std::optional<UserStep> StringToStepAction(std::string_view stepString);
};

}  // namespace tessaly
