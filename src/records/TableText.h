#pragma once
// The stored text of a lookup table: "key_value|key_value", entries in table order, the empty
// text for an empty table. Reading skips a damaged entry (and keeps the first value of a
// repeated key) so that one bad entry never costs the rest of the table.

#include "records/OrderedTable.h"
#include "records/TextSplit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

class TableText {
 public:
  template <class K, class V>
  static std::string Format(const OrderedTable<K, V>& table) {
    std::string text;
    for (const auto& [key, value] : table) {
      if (!text.empty()) text += '|';
      text += FormatPart(key) + "_" + FormatPart(value);
    }
    return text;
  }

  // Adds the entries of `text` to `table`; each skipped entry is logged naming `member`.
  // Returns the number of entries skipped.
  template <class K, class V>
  static int Parse(std::string_view text, OrderedTable<K, V>& table, std::string_view member) {
    if (text.empty()) return 0;
    int skipped = 0;
    for (std::string_view piece : SplitText(text, '|')) {
      const auto parts = SplitText(piece, '_');
      K key{};
      V value{};
      // Key and value are the first two parts; anything after a second "_" has always been
      // ignored by readers of this text.
      if (parts.size() < 2 || !ParsePart(parts[0], key) || !ParsePart(parts[1], value)) {
        LogSkipped(member, piece, "does not read");
        ++skipped;
      } else if (!table.Add(key, value)) {
        LogSkipped(member, piece, "repeats a key");
        ++skipped;
      }
    }
    return skipped;
  }

 private:
  static std::string FormatPart(std::int32_t value) { return std::to_string(value); }
  static std::string FormatPart(std::int64_t value) { return std::to_string(value); }
  static std::string FormatPart(const std::string& value) { return value; }
  static bool ParsePart(std::string_view text, std::int32_t& value);
  static bool ParsePart(std::string_view text, std::int64_t& value);
  static bool ParsePart(std::string_view text, std::string& value);
  static void LogSkipped(std::string_view member, std::string_view piece, std::string_view why);
};

}  // namespace tessaly
