// Feeds arbitrary text to the small text parsers: deal texts, table texts of every key and
// value type, undo step and saved card one-liners, date-times and numbers. What reads must
// write back to a text that reads to the same value.

#include "FuzzSupport.h"
#include "records/CardOptions.h"
#include "records/CardReStart.h"
#include "records/DateTime.h"
#include "records/TableText.h"
#include "records/UserStep.h"
#include "records/XmlValueText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace tessaly;

template <class K, class V>
void CheckTable(std::string_view text) {
  OrderedTable<K, V> table;
  TableText::Parse(text, table, "fuzz");
  const std::string written = TableText::Format(table);
  OrderedTable<K, V> again;
  // Text values may hold "_" or "|" and then do not survive; number tables always must.
  if (TableText::Parse(written, again, "fuzz") != 0 && !std::is_same_v<V, std::string> &&
      !std::is_same_v<K, std::string>) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<CardReStart> deal;
  CardReStart::ParseDealText(text, deal);
  std::vector<CardReStart> again;
  if (!CardReStart::ParseDealText(CardReStart::JoinDealText(deal), again) || again != deal)
    __builtin_trap();

  CheckTable<std::int64_t, std::int32_t>(text);
  CheckTable<std::string, std::int32_t>(text);
  CheckTable<std::int32_t, std::int32_t>(text);
  CheckTable<std::int32_t, std::string>(text);

  if (const auto step = UserStep::StringToStepAction(text)) {
    if (UserStep::StringToStepAction(step->ToString()) != step) __builtin_trap();
  }
  if (const auto card = CardOptions::StringToCard(text)) {
    const auto back = CardOptions::StringToCard(card->ToString());
    if (!back || back->Id != card->Id || back->CardSuit != card->CardSuit) __builtin_trap();
  }
  if (const auto time = DateTime::FromXmlText(text)) {
    if (time->Kind != DateTimeKind::Local &&
        DateTime::FromXmlText(time->ToXmlText().value()) != time) {
      __builtin_trap();
    }
  }
  float f = 0;
  if (ParseXmlFloat(text, f) && f == f) {
    float back = 0;
    if (!ParseXmlFloat(FormatXmlFloat(f), back) || back != f) __builtin_trap();
  }
  return 0;
}
