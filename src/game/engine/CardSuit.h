#pragma once
// The four suits and the names and colours the game shows for them. Suits are plain 32-bit
// values with fixed numbers because deal texts and saved games write them as numbers too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

enum class CardSuit : std::int32_t { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

// "Spade", "Heart", "Club" or "Diamond".
const char* CardSuitName(CardSuit suit);

// "Red" for hearts and diamonds, "Black" for spades and clubs.
std::string CardColorOf(CardSuit suit);

// Reads a suit written as its name or as its number 0 to 3; nothing for anything else.
std::optional<CardSuit> ParseCardSuit(std::string_view text);

// The card's object name: suit name followed by the number, "Spade1" for the ace of spades.
std::string CardName(CardSuit suit, int number);

}  // namespace tessaly
