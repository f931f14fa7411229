#pragma once
// The four suits of the two decks. Stored records and deal texts write a suit by its name, so
// the names here are part of the file formats.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

enum class CardSuit : std::int32_t { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

// The member name of a suit ("Heart"), or nothing for a value outside the four suits.
std::optional<std::string_view> EnumMemberName(CardSuit suit);
// Reads a suit by its member name only, as stored records write it.
bool ParseEnumMember(std::string_view name, CardSuit& suit);
// Reads a suit written by name ("Heart") or by number ("1"), as deal texts may write it.
std::optional<CardSuit> ParseCardSuit(std::string_view text);

}  // namespace tessaly
