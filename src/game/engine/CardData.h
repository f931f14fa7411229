#pragma once
// The logical side of one card on the table: what it is, which way up it lies and where.
// The table keeps 104 of these by card id; the card's picture reads them.

#include <cstdint>
#include <string>

#include "game/engine/CardLocation.h"
#include "game/engine/CardSuit.h"

namespace tessaly {

struct CardData {
  ::tessaly::CardSuit CardSuit = ::tessaly::CardSuit::Spade;
  std::int32_t CardNumber = 1;
  bool IsBack = true;                            // a new card lies face down
  std::int32_t CardColumn = CardLocation::Stock;  // location code
  std::int32_t CardIndex = 0;                    // position in the list that holds it

  // "Spade12" and the like.
  std::string Name() const { return tessaly::CardName(CardSuit, CardNumber); }
};

}  // namespace tessaly
