/*
 * Reads texts with numbered placeholders in one pass from left to right. Scan reports literal
 * pieces and numbers to callbacks, from which FormatText builds a string and PlaceholdersOf a
 * list. A malformed text or a refusing callback ends the pass, and both functions then return
 * nullopt and drop their partial result.
 */
#include "language/TextFormat.h"

#include <algorithm>
#include <charconv>

namespace tessaly {
namespace {

constexpr int kMaxPlaceholder = 99;

// Walks the text once, handing literal pieces and placeholder numbers to the callbacks.
// "{0:D2}" and "{0,5}" are read as "{0}": their alignment and format parts are ignored.
template <typename Literal, typename Placeholder>
bool Scan(std::string_view text, Literal literal, Placeholder placeholder) {
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    // Doubled braces are tested first, so "{{0}}" comes out as the literal "{0}" and not as a
    // placeholder.
    if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
      literal(text.substr(at, 1));
      at += 2;
    } else if (c == '}') {
      return false;
    } else if (c == '{') {
      const size_t close = text.find('}', at);
      if (close == std::string_view::npos) return false;
      std::string_view inside = text.substr(at + 1, close - at - 1);
      inside = inside.substr(0, inside.find_first_of(",:"));
      int number = -1;
      auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), number);
      // The number must fill the whole piece: "{}", "{1a}", "{ 1}" and "{100}" all fail.
      if (inside.empty() || error != std::errc() || end != inside.data() + inside.size() ||
          number < 0 || number > kMaxPlaceholder) {
        return false;
      }
      if (!placeholder(number)) return false;
      at = close + 1;
    } else {
      const size_t next = text.find_first_of("{}", at);
      const size_t stop = next == std::string_view::npos ? text.size() : next;
      literal(text.substr(at, stop - at));
      at = stop;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> FormatText(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size() + 16);
  const bool ok = Scan(
      text, [&](std::string_view piece) { out.append(piece); },
      [&](int number) {
        // With two arguments, "{2}" makes the whole text fail instead of leaving a gap.
        if (static_cast<size_t>(number) >= args.size()) return false;
        out.append(args[static_cast<size_t>(number)]);
        return true;
      });
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::vector<int>> PlaceholdersOf(std::string_view text) {
  std::vector<int> numbers;
  const bool ok = Scan(
      text, [](std::string_view) {},
      [&](int number) {
        numbers.push_back(number);
        return true;
      });
  if (!ok) return std::nullopt;
  std::sort(numbers.begin(), numbers.end());
  // std::unique drops only neighbouring repeats, so the sort must come first: "{1} {0} {1}"
  // collects 1, 0, 1, sorts to 0, 1, 1 and ends as 0, 1.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace tessaly
