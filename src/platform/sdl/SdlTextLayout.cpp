/*
 * Turns UTF-8 text into one ARGB surface of white pixels whose alpha is the glyph coverage, with
 * wrapping, mixed fonts and both writing directions. Render decodes the text into Paragraphs,
 * which gives each character a font, script and bidi level; WrapParagraph then picks line ranges
 * by measuring them. Each line is split into runs, put in visual order, drawn run by run through
 * SDL_ttf and composited. Positions are character indices, turned back into bytes only when a
 * run's text is handed to SDL_ttf. The caller owns the surface returned.
 */
#include "platform/sdl/SdlTextLayout.h"

#include "platform/LineBreaks.h"
#include "platform/Log.h"

#include <fribidi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tessaly {
namespace {

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Han, Hangul };

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

Script ScriptOf(char32_t c) {
  // The multiplication and division signs (0xD7, 0xF7) sit among the Latin letters but stay
  // Common, as do digits, spaces and punctuation, so they can follow the script around them.
  if (In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||
      In(c, 0x1E00, 0x1EFF)) {
    return Script::Latin;
  }
  if (In(c, 0x370, 0x3FF)) return Script::Greek;
  if (In(c, 0x400, 0x52F)) return Script::Cyrillic;
  if (In(c, 0x590, 0x5FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
  if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
      In(c, 0xFE70, 0xFEFF)) {
    return Script::Arabic;
  }
  if (In(c, 0xE00, 0xE7F)) return Script::Thai;
  // Kana count as Han, so Japanese text mixing kana and ideographs is not cut into a new run at
  // each change.
  if (In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0x3400, 0x4DBF) ||
      In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF)) {
    return Script::Han;
  }
  if (In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F))
    return Script::Hangul;
  return Script::Common;
}

// HarfBuzz script tags; common characters shape as Latin.
const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Thai:
      return "Thai";
    case Script::Han:
      return "Hani";
    case Script::Hangul:
      return "Hang";
    case Script::Common:
    case Script::Latin:
      break;
  }
  return "Latn";
}

// Characters that draw with whatever font their neighbours use (joiners, selectors).
bool IsFormatCharacter(char32_t c) {
  return In(c, 0x200B, 0x200F) || c == 0x2060 || In(c, 0xFE00, 0xFE0F);
}

// Punctuation that may not start a line, and openers that may not end one.
bool MayNotStartLine(char32_t c) {
  return std::u32string_view(
             U"、。，．：；！？）」』】〉》ー…・〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%")
             .find(c) != std::u32string_view::npos;
}
bool MayNotEndLine(char32_t c) {
  return std::u32string_view(U"（「『【〈《(").find(c) != std::u32string_view::npos;
}
// Marks that stay with the word before them even across a space ("modes ?", "Gagné !" in
// French), and quotes that stay with the word after theirs ("« mot »").
bool ClosesAfterSpace(char32_t c) {
  return std::u32string_view(U"?!:;»›)]}").find(c) != std::u32string_view::npos;
}
bool OpensBeforeSpace(char32_t c) { return c == U'«' || c == U'‹'; }

// A character no font of the chain has draws as a box: said once per character, so a missing
// font or a text in an unplanned script shows in the log.
void ReportMissing(char32_t c) {
  static std::set<char32_t> reported;
  if (c < 0x20 || c == 0x7F || IsFormatCharacter(c) || !reported.insert(c).second) return;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  Log(std::string("no font draws ") + code);
}

// There is one more offset than characters, so character i takes the bytes from offsets[i] up to
// offsets[i + 1], the last one included.
struct Decoded {
  std::vector<FriBidiChar> chars;
  std::vector<size_t> offsets;  // byte offset of each character, then the end
};

// Reads the bits of the lead byte for the length, then adds six bits per following byte: C3 A9
// gives length 2, starts at 3 and ends as (3 << 6) | 0x29 = 0xE9. A bad lead, a cut sequence or a
// wrong following byte gives U+FFFD and advances one byte, so the loop always ends and the next
// byte is decoded afresh.
Decoded Decode(std::string_view text) {
  Decoded out;
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    if (length == 0 || at + length > text.size()) {
      c = 0xFFFD;
      length = 1;
    }
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next >> 6) != 2) {
        c = 0xFFFD;
        length = 1;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    out.chars.push_back(c);
    out.offsets.push_back(at);
    at += length;
  }
  out.offsets.push_back(text.size());
  return out;
}

// Neighbouring characters from begin up to but not including end that share font, level and
// script, so one call to the font can shape them together.
struct Run {
  size_t begin = 0;
  size_t end = 0;
  size_t font = 0;
  int level = 0;
  Script script = Script::Common;
};

// A half-open range without its newline. Lines cut by wrapping also leave out the spaces at the
// cut.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  bool rightToLeft = false;  // of its paragraph
};

// One text being laid out: its characters with their font, script and bidi level.
class Paragraphs {
 public:
  Paragraphs(std::string_view text, const SdlTextLayout::FontChain& chain, size_t chainLength)
      : text_(text), decoded_(Decode(text)), chain_(chain), chainLength_(chainLength) {
    const size_t count = decoded_.chars.size();
    fonts_.assign(count, 0);
    scripts_.assign(count, Script::Common);
    levels_.assign(count, 0);
    // One entry more than there are characters, because Analyse also writes at a paragraph's end.
    // In "a\n" the second paragraph is empty and starts at 2, the size of the text, and
    // WrapParagraph still asks for its direction.
    rtlParagraph_.assign(count + 1, false);
    size_t start = 0;
    for (size_t i = 0; i <= count; ++i) {
      if (i == count || decoded_.chars[i] == '\n') {
        Analyse(start, i);
        start = i + 1;
      }
    }
  }

  size_t Size() const { return decoded_.chars.size(); }
  char32_t At(size_t i) const { return decoded_.chars[i]; }
  bool ParagraphRightToLeft(size_t i) const { return rtlParagraph_[i]; }
  TTF_Font* FontOf(size_t index) const { return chain_(index); }

  // Gives the runs in reading order; VisualOrder arranges them for drawing. A skipped carriage
  // return also ends its run, as the next character no longer follows directly: "a\rb" gives two
  // runs.
  std::vector<Run> Runs(size_t begin, size_t end) const {
    std::vector<Run> runs;
    for (size_t i = begin; i < end; ++i) {
      if (decoded_.chars[i] == '\r') continue;
      if (!runs.empty() && runs.back().end == i && runs.back().font == fonts_[i] &&
          runs.back().level == levels_[i] && runs.back().script == scripts_[i]) {
        runs.back().end = i + 1;
      } else {
        runs.push_back(Run{i, i + 1, fonts_[i], levels_[i], scripts_[i]});
      }
    }
    return runs;
  }

  std::string TextOf(const Run& run) const {
    return std::string(text_.substr(decoded_.offsets[run.begin],
                                    decoded_.offsets[run.end] - decoded_.offsets[run.begin]));
  }

  // Sets the font's direction and script for the run; null when the font is missing.
  TTF_Font* Prepare(const Run& run) const {
    TTF_Font* font = chain_(run.font);
    if (!font) return nullptr;
    // Odd bidi levels read right to left. Direction and script are settings of the font itself,
    // which other runs share, so this must come right before each measuring or drawing of a run.
    TTF_SetFontDirection(font, (run.level & 1) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(run.script));
    return font;
  }

  // Measures whole runs instead of adding up characters, since joining and kerning change widths.
  // The order of runs does not matter to the sum, and a run whose font is missing or cannot
  // measure it adds nothing.
  int Width(size_t begin, size_t end) const {
    int total = 0;
    for (const Run& run : Runs(begin, end)) {
      int w = 0;
      int h = 0;
      if (TTF_Font* font = Prepare(run);
          font && TTF_SizeUTF8(font, TextOf(run).c_str(), &w, &h) == 0)
        total += w;
    }
    return total;
  }

 private:
  void Analyse(size_t begin, size_t end) {
    ChooseFonts(begin, end);
    AssignScripts(begin, end);
    const auto length = static_cast<FriBidiStrIndex>(end - begin);
    bool rightToLeft = false;
    if (length > 0) {
      std::vector<FriBidiCharType> types(end - begin);
      std::vector<FriBidiBracketType> brackets(end - begin);
      std::vector<FriBidiLevel> levels(end - begin, 0);
      const FriBidiChar* chars = decoded_.chars.data() + begin;
      fribidi_get_bidi_types(chars, length, types.data());
      fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
      // The base direction goes in as neutral and comes back as the one fribidi found from the
      // paragraph's own letters.
      FriBidiParType base = FRIBIDI_PAR_ON;
      if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                              levels.data()) == 0) {
        // On failure the paragraph is laid out with every character at level 0, left to right.
        std::fill(levels.begin(), levels.end(), 0);
      }
      rightToLeft = FRIBIDI_IS_RTL(base);
      for (size_t i = begin; i < end; ++i) levels_[i] = levels[i - begin];
    }
    // The end is included, so an empty paragraph has a direction too.
    for (size_t i = begin; i <= end; ++i) rtlParagraph_[i] = rightToLeft;
  }

  bool Provides(size_t font, char32_t c) const {
    TTF_Font* opened = chain_(font);
    return opened && TTF_GlyphIsProvided32(opened, c);
  }

  // Takes the first font of the chain that has the character, except that a neutral one stays with
  // the font before it when that font has it. With an ideograph found only in font 2, a following
  // "。" also uses font 2 if it can, even when font 0 has the mark, which keeps both in one run.
  void ChooseFonts(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const char32_t c = decoded_.chars[i];
      const bool neutral = ScriptOf(c) == Script::Common;
      // The previous character is consulted only inside this paragraph. Format characters inherit
      // its font without a check, because a font change there would split the sequence they join.
      if (i > begin && (IsFormatCharacter(c) || (neutral && Provides(fonts_[i - 1], c)))) {
        fonts_[i] = fonts_[i - 1];
        continue;
      }
      // The chain's length is no valid index, so it marks that no font was found.
      fonts_[i] = chainLength_;
      for (size_t font = 0; font < chainLength_; ++font) {
        if (Provides(font, c)) {
          fonts_[i] = font;
          break;
        }
      }
      if (fonts_[i] == chainLength_) {
        ReportMissing(c);
        fonts_[i] = 0;  // its box, from the label's own font
      }
    }
  }

  // Common characters take the script of the letter before them (or after, at the start).
  void AssignScripts(size_t begin, size_t end) {
    // The first loop finds the paragraph's first letter, so in "12 שלום" the digits and the space
    // become Hebrew. A paragraph without letters stays Common.
    Script current = Script::Common;
    for (size_t i = begin; i < end && current == Script::Common; ++i)
      current = ScriptOf(decoded_.chars[i]);
    for (size_t i = begin; i < end; ++i) {
      const Script own = ScriptOf(decoded_.chars[i]);
      if (own != Script::Common) current = own;
      scripts_[i] = current;
    }
  }

  // The text and the font chain are only referred to, so both must outlive this object.
  std::string_view text_;
  Decoded decoded_;
  const SdlTextLayout::FontChain& chain_;
  size_t chainLength_;
  std::vector<size_t> fonts_;
  std::vector<Script> scripts_;
  std::vector<int> levels_;
  std::vector<bool> rtlParagraph_;
};

// Needs i of at least 1 and below the text's size. After spaces the break comes before the next
// word, which leaves the spaces on the earlier line for TrimEnd to remove. Without a space, one of
// the two neighbours must allow breaks anywhere and the punctuation rules must agree.
bool CanBreakBefore(const Paragraphs& text, size_t i) {
  const char32_t before = text.At(i - 1);
  const char32_t here = text.At(i);
  if (before == ' ') {
    return here != ' ' && !ClosesAfterSpace(here) && !(i >= 2 && OpensBeforeSpace(text.At(i - 2)));
  }
  if (!BreaksAnywhere(before) && !BreaksAnywhere(here)) return false;
  return !MayNotStartLine(here) && !MayNotEndLine(before);
}

size_t TrimEnd(const Paragraphs& text, size_t begin, size_t end) {
  while (end > begin && text.At(end - 1) == ' ') --end;
  return end;
}

// A paragraph written without spaces should not end on a line of one character and its
// closing mark ("撤/销。"): the line before gives up its last character when it can.
void AvoidLoneLastCharacter(const Paragraphs& text, size_t paragraphBegin, int wrapWidth,
                            std::vector<Line>& lines) {
  if (lines.size() < 2) return;
  Line& last = lines.back();
  Line& before = lines[lines.size() - 2];
  // The line before may belong to an earlier paragraph and must then stay as it is. The character
  // just before the last line must allow breaks anywhere, so a line that ended at a space is left
  // alone.
  if (before.begin < paragraphBegin || last.begin == 0 || !BreaksAnywhere(text.At(last.begin - 1))) return;
  // Closing marks are not counted, so "销。" counts as one letter.
  size_t letters = 0;
  for (size_t i = last.begin; i < last.end; ++i) letters += MayNotStartLine(text.At(i)) ? 0 : 1;
  if (letters != 1) return;
  for (size_t start = last.begin - 1; start > before.begin + 1; --start) {
    if (!CanBreakBefore(text, start)) continue;
    // Starting further back would only make the last line longer, so the search ends here.
    if (text.Width(start, last.end) > wrapWidth) return;
    before.end = start;
    last.begin = start;
    return;
  }
}

// Greedy wrapping of one paragraph; a word wider than the line is cut between characters.
void WrapParagraph(const Paragraphs& text, size_t begin, size_t end, int wrapWidth,
                   std::vector<Line>& lines) {
  const bool rtl = text.ParagraphRightToLeft(begin);
  size_t lineStart = begin;
  while (true) {
    // A width of 0 or less means no wrapping. An empty paragraph passes here as well and gets an
    // empty line, which keeps blank lines in the picture.
    if (wrapWidth <= 0 || text.Width(lineStart, end) <= wrapWidth) {
      lines.push_back({lineStart, end, rtl});
      if (wrapWidth > 0) AvoidLoneLastCharacter(text, begin, wrapWidth, lines);
      return;
    }
    size_t lastFit = lineStart;
    // Tries the breaks in order and keeps the last that fits, with the paragraph's end counted as
    // a break. For "aa bbb" at 10 pixels a character, width 40 and no breaks inside words, the
    // break at 3 measures "aa" as 20 and fits, while the end measures 60 and stops the search.
    for (size_t i = lineStart + 1; i <= end; ++i) {
      if (i < end && !CanBreakBefore(text, i)) continue;
      // Spaces before the break are not measured, so they cannot push a fitting word to the next
      // line.
      if (text.Width(lineStart, TrimEnd(text, lineStart, i)) > wrapWidth) break;
      lastFit = i;
    }
    if (lastFit == lineStart) {  // no break fits: as many characters as fit, at least one
      // Taking one character even when it is too wide makes each pass advance, without which a
      // very narrow width would loop forever.
      lastFit = lineStart + 1;
      while (lastFit < end && text.Width(lineStart, lastFit + 1) <= wrapWidth) ++lastFit;
    }
    lines.push_back({lineStart, TrimEnd(text, lineStart, lastFit), rtl});
    lineStart = lastFit;
    while (lineStart < end && text.At(lineStart) == ' ') ++lineStart;
    // Only trailing spaces were left, and they get no line of their own.
    if (lineStart >= end) return;
  }
}

// Runs of one line in the order they are drawn from left to right (rule L2 on whole runs,
// each of one level).
std::vector<Run> VisualOrder(std::vector<Run> runs) {
  if (runs.empty()) return runs;
  int highest = 0;
  int lowest = 255;
  for (const Run& run : runs) {
    highest = std::max(highest, run.level);
    lowest = std::min(lowest, run.level);
  }
  // Reversal stops at the lowest odd level, so a line with only level 0 is left untouched.
  const int lowestOdd = (lowest & 1) ? lowest : lowest + 1;
  // From the highest level down, each stretch of runs at that level or above is reversed. Runs A B
  // C D E at levels 0 1 2 1 0 keep C in place at level 2, then B C D turn round at level 1, giving
  // A D C B E.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

// The surface is owned by Render, which frees it once it is composited. The position is that of
// its top left corner in the final picture.
struct Piece {
  SDL_Surface* surface = nullptr;  // ARGB8888
  int x = 0;
  int y = 0;
};

// Takes over the surface: a converted one replaces it and the original is freed. Null comes back
// for a null input or a failed conversion, and Render handles both as a run without a picture.
SDL_Surface* AsArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// The first row with ink and the row after the last one; (h, 0) for a blank surface.
std::pair<int, int> InkRows(const SDL_Surface* surface) {
  // The starting values leave top not below bottom for a blank surface, which is how Render
  // recognises one. Reading alpha from the top byte relies on ARGB8888, hence AsArgb before this.
  int top = surface->h;
  int bottom = 0;
  for (int row = 0; row < surface->h; ++row) {
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch);
    for (int column = 0; column < surface->w; ++column) {
      if ((pixel[column] >> 24) != 0) {
        top = std::min(top, row);
        bottom = row + 1;
        break;
      }
    }
  }
  return {top, bottom};
}

// White pixels, each with the stronger coverage of the pieces that touch it.
void Composite(SDL_Surface* target, const Piece& piece) {
  const SDL_Surface* source = piece.surface;
  for (int row = 0; row < source->h; ++row) {
    const int y = piece.y + row;
    // A fallback font's blank top rows can reach above the picture, so rows outside are skipped
    // rather than written.
    if (y < 0 || y >= target->h) continue;
    const auto* from = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(source->pixels) + row * source->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                y * target->pitch);
    for (int column = 0; column < source->w; ++column) {
      const int x = piece.x + column;
      if (x < 0 || x >= target->w) continue;
      // The stronger value is kept, not the sum, so overlapping edges do not thicken: 0x40 over
      // 0x90 stays 0x90.
      const std::uint32_t alpha = std::max(from[column] >> 24, to[x] >> 24);
      to[x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace

// Judges the whole text as one paragraph by its first strongly directed letter, whereas Render
// decides for each paragraph. Text with no such letter, digits for instance, gives false.
bool SdlTextLayout::IsRightToLeft(std::string_view utf8) {
  const Decoded decoded = Decode(utf8);
  if (decoded.chars.empty()) return false;
  std::vector<FriBidiCharType> types(decoded.chars.size());
  const auto length = static_cast<FriBidiStrIndex>(decoded.chars.size());
  fribidi_get_bidi_types(decoded.chars.data(), length, types.data());
  return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL;
}

SDL_Surface* SdlTextLayout::Render(std::string_view utf8, int wrapWidth, TextAlign align) {
  TTF_Font* primary = chain_(0);
  if (utf8.empty() || !primary) return nullptr;
  const Paragraphs text(utf8, chain_, chainLength_);
  std::vector<Line> lines;
  size_t start = 0;
  // Going one step past the last character closes the final paragraph, so text ending in a newline
  // gets an empty last line.
  for (size_t i = 0; i <= text.Size(); ++i) {
    if (i == text.Size() || text.At(i) == '\n') {
      WrapParagraph(text, start, i, wrapWidth, lines);
      start = i + 1;
    }
  }

  std::vector<Piece> pieces;
  std::vector<std::pair<int, int>> lineExtents;  // first piece, width
  const SDL_Color white{255, 255, 255, 255};
  int height = 0;
  int width = 0;
  for (const Line& line : lines) {
    // Each run drawn on its own, then the line is as tall as the label's font or the ink
    // of its runs, whichever reaches further: fallback faces such as Arabic have tall
    // metrics that their letters rarely fill.
    struct Drawn {
      SDL_Surface* surface;
      int x;
      int ascent;
    };
    std::vector<Drawn> drawn;
    int ascent = TTF_FontAscent(primary);
    // SDL_ttf gives the descent as a negative number below the baseline; here both values count as
    // positive distances from it.
    int descent = -TTF_FontDescent(primary);
    int x = 0;
    for (const Run& run : VisualOrder(text.Runs(line.begin, line.end))) {
      TTF_Font* font = text.Prepare(run);
      if (!font) continue;
      const std::string piece = text.TextOf(run);
      SDL_Surface* surface = AsArgb(TTF_RenderUTF8_Blended(font, piece.c_str(), white));
      if (!surface) {
        int w = 0;
        int h = 0;
        // The width still moves x, so the gap between the neighbouring runs is kept.
        if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0) x += w;  // blanks draw nothing
        continue;
      }
      const int fontAscent = TTF_FontAscent(font);
      // Only inked rows stretch the line. A face with ascent 40 and ink from row 12 up to row 50
      // asks for 28 above the baseline and 10 below, not its full metrics.
      if (const auto [top, bottom] = InkRows(surface); top < bottom) {
        ascent = std::max(ascent, fontAscent - top);
        descent = std::max(descent, bottom - fontAscent);
      }
      drawn.push_back({surface, x, fontAscent});
      x += surface->w;
    }
    // Pieces get their y only now, once all runs have settled the line's ascent, so that baselines
    // meet. With line ascent 30 and font ascent 40 at height 0, y is -10 and the font's baseline
    // row 40 lands on 30.
    lineExtents.emplace_back(static_cast<int>(pieces.size()), x);
    for (const Drawn& piece : drawn)
      pieces.push_back({piece.surface, piece.x, height + ascent - piece.ascent});
    width = std::max(width, x);
    // Lines advance by at least the label font's own spacing, and by more only when the ink needs
    // it.
    height += std::max(ascent + descent, TTF_FontLineSkip(primary));
  }

  SDL_Surface* target =
      width > 0 && height > 0
          ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
          : nullptr;
  // Composite compares with the alpha already present, so the picture must start fully
  // transparent.
  if (target)
    SDL_memset(target->pixels, 0,
               static_cast<size_t>(target->pitch) * static_cast<size_t>(target->h));
  // Runs even when no target could be made, because this loop also frees the surfaces of the
  // pieces.
  for (size_t l = 0; l < lines.size(); ++l) {
    const auto [first, lineWidth] = lineExtents[l];
    const int last =
        l + 1 < lines.size() ? lineExtents[l + 1].first : static_cast<int>(pieces.size());
    // Right-to-left paragraphs start at the right edge.
    TextAlign lineAlign = align;
    // Left and Right mean the start and end of reading, so they swap for a right-to-left
    // paragraph; Center is the same both ways.
    if (lines[l].rightToLeft && align != TextAlign::Center) {
      lineAlign = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    }
    // In a picture 200 wide, a line of 140 moves by 30 when centred and by 60 when set right.
    const int shift = lineAlign == TextAlign::Center  ? (width - lineWidth) / 2
                      : lineAlign == TextAlign::Right ? width - lineWidth
                                                      : 0;
    for (int p = first; p < last; ++p) {
      pieces[static_cast<size_t>(p)].x += shift;
      if (target) Composite(target, pieces[static_cast<size_t>(p)]);
      SDL_FreeSurface(pieces[static_cast<size_t>(p)].surface);
    }
  }
  return target;
}

}  // namespace tessaly
