/*
 * Writes a card as number and suit name and reads it back, accepting exactly two pieces, so that
 * "1|Spade|" or "14|Spade" yields nothing instead of a partly filled card.
 */
#include "game/engine/CardReStart.h"

#include "game/engine/TextFields.h"

namespace tessaly {

std::string CardReStart::ToString() const {
  return std::to_string(CardNumber) + "|" + CardSuitName(CardSuit);
}

std::optional<CardReStart> CardReStart::StringToCardsReStart(std::string_view cardString) {
  auto pieces = TextFields::Split(TextFields::Trim(cardString), '|');
  if (pieces.size() != 2) return std::nullopt;
  auto number = TextFields::ParseInt(pieces[0]);
  auto suit = ParseCardSuit(pieces[1]);
  if (!number || *number < 1 || *number > 13 || !suit) return std::nullopt;
  return CardReStart{*number, *suit};
}

}  // namespace tessaly
