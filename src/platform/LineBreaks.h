#pragma once
// Where a line of text may break, shared by the text layout and the labels that fit
// themselves to a box.

namespace tessaly {

// Scripts written without spaces between words; a line may break between two such characters.
inline bool BreaksAnywhere(char32_t c) {
  auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  return in(0x3040, 0x30FF) || in(0x3400, 0x4DBF) || in(0x4E00, 0x9FFF) || in(0xF900, 0xFAFF) ||
         in(0x3000, 0x303F) || in(0xFF00, 0xFFEF);
}

}  // namespace tessaly
