// Arbitrary bytes as a winnable or daily deal answer, read for each mode: a deal that reads is
// exactly 104 cards of that mode's decks, and its text reads back to the same deal.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/DealAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int mode : {1, 2, 4}) {
    std::string error;
    const auto deal = tessaly::DealAnswer::ReadDeal(text, mode, error);
    if (!deal) {
      if (error.empty()) std::abort();
      continue;
    }
    if (deal->size() != 104) std::abort();
    std::array<int, 4> suits{};
    for (const auto& card : *deal) ++suits[static_cast<std::size_t>(card.CardSuit)];
    if (mode == 1 && suits[0] != 104) std::abort();
    if (mode == 2 && (suits[0] != 52 || suits[1] != 52)) std::abort();
    const auto again =
        tessaly::DealAnswer::ReadDeal(tessaly::CardReStart::JoinDealText(*deal), mode, error);
    if (!again || *again != *deal) std::abort();
  }
  return 0;
}
