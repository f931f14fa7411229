/*
 * Tells the kinds of undo step apart by their pair of column codes, and turns a step into five
 * fields joined by underscores and back. Reading undoes writing field by field, so both must keep
 * the same order.
 */
#include "game/engine/UserStep.h"

#include "game/engine/CardLocation.h"
#include "game/engine/TextFields.h"

namespace tessaly {

bool UserStep::IsMove() const {
  return CardLocation::IsColumn(FromColumn) && CardLocation::IsColumn(ToColumn);
}

bool UserStep::IsCollection() const {
  return CardLocation::IsColumn(FromColumn) && ToColumn == CardLocation::Collected;
}

bool UserStep::IsRowDeal() const {
  return FromColumn == CardLocation::Stock && ToColumn == CardLocation::RowDeal;
}

std::string UserStep::ToString() const {
  auto word = [](bool b) { return b ? "True" : "False"; };
  return std::to_string(FromColumn) + "_" + std::to_string(ToColumn) + "_" +
         std::to_string(CardCount) + "_" + word(PreCardIsBack) + "_" + word(WashCardList);
}

std::optional<UserStep> UserStep::StringToStepAction(std::string_view stepstring) {
  auto pieces = TextFields::Split(TextFields::Trim(stepstring), '_');
  // A minus sign is no separator: "-2_-1_10_False_False" still splits into five pieces.
  if (pieces.size() != 5) return std::nullopt;
  auto from = TextFields::ParseInt(pieces[0]);
  auto to = TextFields::ParseInt(pieces[1]);
  auto count = TextFields::ParseInt(pieces[2]);
  auto pre = TextFields::ParseBool(pieces[3]);
  auto wash = TextFields::ParseBool(pieces[4]);
  // One unreadable field rejects the whole step. Only the form is checked here, so column codes
  // and counts outside the table's range pass.
  if (!from || !to || !count || !pre || !wash) return std::nullopt;
  UserStep step;
  step.FromColumn = *from;
  step.ToColumn = *to;
  step.CardCount = *count;
  step.PreCardIsBack = *pre;
  step.WashCardList = *wash;
  return step;
}

}  // namespace tessaly
