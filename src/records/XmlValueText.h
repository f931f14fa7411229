#pragma once
// Text forms of single values in stored records: whole numbers, truth values, floats and the
// check that a text can stand in an XML document. Readers are as lenient as the stored files
// need (surrounding white space, a leading "+") and reject everything else.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Drops the XML white space (space, tab, line feed, carriage return) at both ends.
std::string_view TrimXmlSpace(std::string_view text);

std::string FormatXmlInt(std::int64_t value);
std::string FormatXmlBool(bool value);
// Shortest text that reads back to the same float; "E" exponent for very large or small values.
std::string FormatXmlFloat(float value);

bool ParseXmlInt32(std::string_view text, std::int32_t& value);
bool ParseXmlInt64(std::string_view text, std::int64_t& value);
// Accepts "true", "false", "1" and "0".
bool ParseXmlBool(std::string_view text, bool& value);
// Reads "true"/"false" in any letter case, the booleans of the one-line text forms.
bool ParseAnyCaseBool(std::string_view text, bool& value);
// Accepts the forms FormatXmlFloat writes, plain decimals, "INF", "-INF" and "NaN".
bool ParseXmlFloat(std::string_view text, float& value);

// Whether the text is well-formed UTF-8 made only of characters an XML 1.0 document may hold.
bool IsValidXmlText(std::string_view text);

// Replaces each malformed UTF-8 sequence with U+FFFD, as a lenient UTF-8 decoder would.
std::string RepairUtf8(std::string_view bytes);

}  // namespace tessaly
