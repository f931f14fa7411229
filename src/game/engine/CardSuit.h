#pragma once
// Names and colours the table shows for the four suits (the suits themselves are part of the
// stored records).

#include <string>

#include "records/CardSuit.h"

namespace tessaly {

// "Spade", "Heart", "Club" or "Diamond".
const char* CardSuitName(CardSuit suit);

// "Red" for hearts and diamonds, "Black" for spades and clubs.
std::string CardColorOf(CardSuit suit);

// The card's object name: suit name followed by the number, "Spade1" for the ace of spades.
std::string CardName(CardSuit suit, int number);

}  // namespace tessaly
