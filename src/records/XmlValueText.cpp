/*
 * Converts single record values to and from text, and checks or repairs the UTF-8 of longer texts.
 * The parsers trim XML white space first, must consume the whole remaining text, and assign their
 * output only on success, so a caller's default survives a false return. The integer and float
 * parsers rest on std::from_chars, with its gaps handled around the call. IsValidXmlText and
 * RepairUtf8 share one decoder and so agree on what is malformed.
 */
#include "records/XmlValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessaly {
namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

template <class Int>
bool ParseInt(std::string_view text, Int& value) {
  text = TrimXmlSpace(text);
  // from_chars takes a minus but no plus, so the plus is dropped here. Without the second check
  // "+-5" would then be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  Int parsed{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Stopping short of the end rejects texts such as "12x" or "1 2"; a number too large for Int
  // comes back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  std::size_t len = 0;
  // The smallest code point that needs this many bytes. A lower result is an overlong form: C0 80
  // decodes to 0, below 0x80, and is refused.
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; this check also keeps the loop below
  // from reading past the end.
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Surrogates D800 to DFFF are not characters of their own in UTF-8, and code points end at
  // 10FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool IsXmlChar(char32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

}  // namespace

std::string_view TrimXmlSpace(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string FormatXmlInt(std::int64_t value) { return std::to_string(value); }

std::string FormatXmlBool(bool value) { return value ? "true" : "false"; }

std::string FormatXmlFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buf[64];
  // Without a precision, to_chars writes the fewest digits that read back to the same float. The
  // scientific form gives a fixed shape to take apart: 1234.5 arrives as "1.2345e+03", so digits
  // becomes "12345" and exponent 3.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  std::string sign;
  if (sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view expText = sci.substr(ePos + 1);
  if (expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  // Zero has no useful scale and is finished here; negative zero keeps its sign as "-0".
  if (digits == "0") return sign + "0";

  // Plain decimals up to nine integer digits (the most a float needs to read back, or more when
  // the shortest digits are more), an exponent beyond that and below 0.0001: the round-trip
  // form that record files have always carried.
  const int count = static_cast<int>(digits.size());
  // The number of digits before the decimal point, zero or negative when the value is below 0.1 or
  // just under 1. For 1234.5 it is 4, which splits "12345" into "1234.5".
  const int scale = exponent + 1;
  // At the edges, 0.0001 has scale -3 and stays plain, while 0.00001 has -4 and becomes "1E-05";
  // 1e9 has scale 10 and becomes "1E+09".
  if (scale > std::max(count, 9) || scale < -3) {
    std::string out = sign + digits.substr(0, 1);
    if (count > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
  }
  // 0.0125 has digits "125" and scale -1, so one zero goes between the point and the digits.
  if (scale <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
  // 1500 has digits "15" and scale 4, so two zeros fill the places up to the point.
  if (scale >= count)
    return sign + digits + std::string(static_cast<std::size_t>(scale - count), '0');
  return sign + digits.substr(0, static_cast<std::size_t>(scale)) + "." +
         digits.substr(static_cast<std::size_t>(scale));
}

bool ParseXmlInt32(std::string_view text, std::int32_t& value) { return ParseInt(text, value); }

bool ParseXmlInt64(std::string_view text, std::int64_t& value) { return ParseInt(text, value); }

bool ParseXmlBool(std::string_view text, bool& value) {
  text = TrimXmlSpace(text);
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

// Unlike ParseXmlBool, this does not take "1" or "0".
bool ParseAnyCaseBool(std::string_view text, bool& value) {
  std::string lower(TrimXmlSpace(text));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return value = true, true;
  if (lower == "false") return value = false, true;
  return false;
}

bool ParseXmlFloat(std::string_view text, float& value) {
  text = TrimXmlSpace(text);
  if (text == "INF") return value = std::numeric_limits<float>::infinity(), true;
  if (text == "-INF") return value = -std::numeric_limits<float>::infinity(), true;
  if (text == "NaN") return value = std::numeric_limits<float>::quiet_NaN(), true;
  bool negative = false;
  // The sign is removed here because from_chars refuses a plus. A second sign, as in "--1", then
  // fails the check for a digit or point below.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only digits and a point may start the number: from_chars would also take "inf" and "nan".
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
    return false;
  }
  float parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (end != text.data() + text.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too large becomes infinity, too small becomes zero, as other float readers do.
    const std::size_t e = text.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    parsed = tiny ? 0.0f : std::numeric_limits<float>::infinity();
  } else if (ec != std::errc()) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

// The empty text is valid. A decoded length is at least 1 on the path that advances, so the loop
// always ends.
bool IsValidXmlText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(text, i, cp);
    if (len == 0 || !IsXmlChar(cp)) return false;
    i += len;
  }
  return true;
}

// Copies well-formed stretches in one piece and swaps each byte at which decoding fails for
// U+FFFD, resuming at the very next byte. For 'a', FF, 'b' it appends "a", the replacement, then
// "b" as the tail. Control characters such as U+0001 are well-formed UTF-8 and stay, so the result
// can still fail IsValidXmlText.
std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  std::size_t copied = 0;  // bytes before this index are already in `out` (or need no copy)
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(bytes, i, cp);
    if (len != 0) {
      i += len;
      continue;
    }
    out.append(bytes.substr(copied, i - copied));
    out += "\xEF\xBF\xBD";
    copied = ++i;
  }
  // A replacement sets copied to at least 1, so zero means that nothing was malformed.
  if (copied == 0) return std::string(bytes);
  out.append(bytes.substr(copied));
  return out;
}

}  // namespace tessaly
