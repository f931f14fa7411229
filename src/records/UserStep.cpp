/*
 * Gives a step its two stored forms: the XML member table and the compact text joined by "_".
 */
#include "records/UserStep.h"

#include "records/TextSplit.h"

namespace tessaly {

// This order is the stored XML order and differs from that of the compact text.
const XmlFieldTable<UserStep>& UserStep::XmlFields() {
  static const auto table = XmlFieldTable<UserStep>()
                                .Element("WashCardList", &UserStep::WashCardList)
                                .Element("FromColumn", &UserStep::FromColumn)
                                .Element("ToColumn", &UserStep::ToColumn)
                                .Element("PreCardIsBack", &UserStep::PreCardIsBack)
                                .Element("CardCount", &UserStep::CardCount);
  return table;
}

std::string UserStep::ToString() const {
  // StringToStepAction reads the parts by position, so both must change together. Moving two cards
  // from column 3 to 5 gives "3_5_2_False_False" when neither flag is set.
  return std::to_string(FromColumn) + "_" + std::to_string(ToColumn) + "_" +
         std::to_string(CardCount) + "_" + (PreCardIsBack ? "True" : "False") + "_" +
         (WashCardList ? "True" : "False");
}

std::optional<UserStep> UserStep::StringToStepAction(std::string_view stepString) {
  const auto parts = SplitText(stepString, '_');
  // Exactly five parts are required; missing and surplus ones both fail.
  if (parts.size() != 5) return std::nullopt;
  UserStep step;
  if (!ParseXmlInt32(parts[0], step.FromColumn) || !ParseXmlInt32(parts[1], step.ToColumn) ||
      !ParseXmlInt32(parts[2], step.CardCount) || !ParseAnyCaseBool(parts[3], step.PreCardIsBack) ||
      !ParseAnyCaseBool(parts[4], step.WashCardList)) {
    return std::nullopt;
  }
  return step;
}

}  // namespace tessaly
