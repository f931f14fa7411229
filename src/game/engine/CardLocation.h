#pragma once
// Location codes: where a card lies. The same codes appear on cards, in saved games, in undo
// steps and in hints. Columns are 0 to 9; 10 is never used.

#include <cstdint>

namespace tessaly::CardLocation {

constexpr std::int32_t Stock = -2;    // in the deck being built or in the stock
constexpr std::int32_t RowDeal = -1;  // destination of a row dealt from the stock (undo only)
constexpr std::int32_t Collected = 11;
constexpr int ColumnCount = 10;

constexpr bool IsColumn(std::int32_t code) { return code >= 0 && code < ColumnCount; }

}  // namespace tessaly::CardLocation
