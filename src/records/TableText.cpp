/*
 * Supplies the value parsers and the log line that the Parse template uses for each entry.
 */
#include "records/TableText.h"

#include "platform/Log.h"
#include "records/XmlValueText.h"

namespace tessaly {

bool TableText::ParsePart(std::string_view text, std::int32_t& value) {
  return ParseXmlInt32(text, value);
}

bool TableText::ParsePart(std::string_view text, std::int64_t& value) {
  return ParseXmlInt64(text, value);
}

// Any text is accepted, so a string part never causes an entry to be skipped.
bool TableText::ParsePart(std::string_view text, std::string& value) {
  value = std::string(text);
  return true;
}

void TableText::LogSkipped(std::string_view member, std::string_view piece, std::string_view why) {
  // Only the first 64 bytes are quoted, which keeps the log line short.
  Log("Skipping entry '" + std::string(piece.substr(0, 64)) + "' of " + std::string(member) +
      ": it " + std::string(why));
}

}  // namespace tessaly
