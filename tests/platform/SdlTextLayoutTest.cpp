#include "platform/sdl/SdlTextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeadlessScreen.h"
#include "LogCapture.h"
#include "PngPicture.h"
#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessPlatform.h"

namespace tessaly {
namespace {
constexpr const char* kLatin = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kJapanese = 0;
constexpr int kSimplifiedChinese = 2;

// Text drawn white on black through the headless renderer, read back as brightness.
class SdlTextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = OpenHeadlessScreen(temp_, {800, 200});
    ASSERT_TRUE(platform_);
    latin_ = R().LoadFont(kLatin);
    ASSERT_NE(latin_, 0u);
  }
  Renderer& R() { return platform_->GetRenderer(); }

  // The ink of the text by pixel column (and its size), drawn alone at the top left.
  struct Ink {
    SizeI size;
    std::vector<int> columns;
  };
  Ink InkOf(const std::string& text, FontId font, int wrap = 0, TextAlign align = TextAlign::Left) {
    const TextureId texture = R().RenderText(text, {font, 32, false, wrap, align});
    EXPECT_NE(texture, 0u) << text;
    Ink ink{R().TextureSize(texture), {}};
    R().Clear({0, 0, 0, 255});
    R().DrawTexture(texture, nullptr, RectF{0, 0, float(ink.size.width), float(ink.size.height)}, 0,
                    {}, {255, 255, 255, 255});
    const std::string path = (temp_ / "ink.png").string();
    EXPECT_TRUE(R().SaveScreenshot(path));
    PngPicture shot(path);
    ink.columns.assign(static_cast<size_t>(ink.size.width), 0);
    for (int x = 0; x < ink.size.width && x < shot.Width(); ++x) {
      for (int y = 0; y < ink.size.height && y < shot.Height(); ++y)
        ink.columns[size_t(x)] += shot.At(x, y).g;
    }
    R().DestroyTexture(texture);
    return ink;
  }

  TempFolder temp_;
  std::unique_ptr<HeadlessPlatform> platform_;
  FontId latin_ = 0;
};

TEST_F(SdlTextLayoutTest, CharactersTheFontLacksComeFromTheFallbackAsIfDrawnByIt) {
  const FontId japanese = R().LoadFont(kCjk);  // a collection loads at its first face
  R().SetFontFallbacks(latin_, {{kArabic, 0}, {kCjk, kJapanese}});
  const std::string text = "提示撤销";
  const Ink withFallback = InkOf(text, latin_);
  // The same characters drawn by that face as the label's own font.
  const Ink direct = InkOf(text, japanese);
  EXPECT_GT(withFallback.size.width, 100);
  EXPECT_EQ(withFallback.columns, direct.columns);
  // Without a fallback the Latin font draws four empty boxes instead.
  R().SetFontFallbacks(latin_, {});
  const Ink boxes = InkOf(text, latin_);
  EXPECT_NE(boxes.columns, withFallback.columns);
}

// Fallbacks open when a text first needs them; one whose file is gone is passed over for the
// next, and said once, not at every size.
TEST_F(SdlTextLayoutTest, AFallbackThatDoesNotOpenIsLoggedOnceAndTheNextDraws) {
  const std::string missing = (temp_ / "Gone.ttf").string();
  const std::string text = "提示撤销";
  R().SetFontFallbacks(latin_, {{kCjk, kJapanese}});
  const Ink expected = InkOf(text, latin_);
  LogCapture log;
  R().SetFontFallbacks(latin_, {{missing, 0}, {kCjk, kJapanese}});
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(InkOf(text, latin_).columns, expected.columns);
  const TextureId other = R().RenderText(text, {latin_, 20, false, 0, TextAlign::Left});
  EXPECT_NE(other, 0u);
  R().DestroyTexture(other);
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [&](const std::string& line) { return line.find(missing) != std::string::npos; }),
            1);
}

TEST_F(SdlTextLayoutTest, ArabicIsJoinedAndReadsFromTheRight) {
  R().SetFontFallbacks(latin_, {{kArabic, 0}});
  // Joined letters are narrower than the same letters standing alone.
  const std::string word = "لعبة";
  int alone = 0;
  for (const char* letter : {"ل", "ع", "ب", "ة"}) alone += InkOf(letter, latin_).size.width;
  const Ink joined = InkOf(word, latin_);
  EXPECT_LT(joined.size.width, alone);

  // A number after an Arabic word stands to its left; the word keeps its own shape at the
  // right end of the line.
  const Ink line = InkOf(word + " 130", latin_);
  ASSERT_GT(line.size.width, joined.size.width);
  const size_t offset = line.columns.size() - joined.columns.size();
  const std::vector<int> rightEnd(line.columns.begin() + std::ptrdiff_t(offset),
                                  line.columns.end());
  EXPECT_EQ(rightEnd, joined.columns);

  EXPECT_TRUE(R().IsRightToLeft(word + " 130"));
  EXPECT_TRUE(R().IsRightToLeft("130 " + word));
  EXPECT_FALSE(R().IsRightToLeft("Hint 1 " + word));
  EXPECT_FALSE(R().IsRightToLeft("130"));
}

TEST_F(SdlTextLayoutTest, WrappedLinesBreakAtSpacesOrBetweenCjkAndAlignToTheirStart) {
  R().SetFontFallbacks(latin_, {{kArabic, 0}, {kCjk, kSimplifiedChinese}});
  struct Case {
    const char* text;
    bool inkAtRight;  // a short last line sits at the right edge
  };
  const Case cases[] = {
      {"one two three four five six seven eight nine ten", false},
      {"每一列都至少要有一张牌，才能发新的一行。", false},
      {"املأ كل عمود فارغ قبل توزيع صف جديد من الأوراق", true},
  };
  for (const Case& c : cases) {
    const Ink single = InkOf(c.text, latin_);
    const Ink wrapped = InkOf(c.text, latin_, 300);
    EXPECT_LE(wrapped.size.width, 300) << c.text;
    EXPECT_GE(wrapped.size.height, 2 * single.size.height - 4) << c.text;
  }
  // The last line of the Arabic paragraph is short: it hugs the right edge.
  const std::string arabic = "املأ كل عمود فارغ قبل توزيع صف جديد";
  const TextureId texture = R().RenderText(arabic, {latin_, 32, false, 300, TextAlign::Left});
  const SizeI size = R().TextureSize(texture);
  R().Clear({0, 0, 0, 255});
  R().DrawTexture(texture, nullptr, RectF{0, 0, float(size.width), float(size.height)}, 0, {},
                  {255, 255, 255, 255});
  const std::string path = (temp_ / "rtl.png").string();
  ASSERT_TRUE(R().SaveScreenshot(path));
  PngPicture shot(path);
  auto inkIn = [&](int x0, int x1, int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += shot.At(x, y).g;
    return ink;
  };
  const int lastLineTop = size.height * 2 / 3;
  EXPECT_GT(inkIn(size.width - 40, size.width, lastLineTop, size.height),
            inkIn(0, 40, lastLineTop, size.height));
}

TEST_F(SdlTextLayoutTest, FrenchSpacedPunctuationAndQuotesStayWithTheirWord) {
  // The line has room for "xxxxxxxx" and the next word but not the mark after it: the mark
  // must take its word to the next line rather than start one alone.
  const int firstWord = InkOf("xxxxxxxx", latin_).size.width;
  for (const char* text : {"xxxxxxxx yy ?", "xxxxxxxx yy !", "xxxxxxxx yy :", "xxxxxxxx yy »", "xxxxxxxx « yy"}) {
    std::string fits = text;
    fits.erase(fits.rfind(' '));
    const Ink wrapped = InkOf(text, latin_, InkOf(fits, latin_).size.width + 2);
    EXPECT_LE(wrapped.size.width, firstWord + 2) << text;
  }
}

TEST_F(SdlTextLayoutTest, ACjkParagraphDoesNotEndOnALineOfOneCharacterAndItsMark) {
  R().SetFontFallbacks(latin_, {{kCjk, kSimplifiedChinese}});
  // The line has room for the first six characters: greedy wrapping would leave "销。" alone.
  const Ink five = InkOf("此操作无法", latin_);
  const int six = InkOf("此操作无法撤", latin_).size.width;
  const Ink wrapped = InkOf("此操作无法撤销。", latin_, six + 2);
  EXPECT_GE(wrapped.size.height, 2 * five.size.height - 4);
  EXPECT_LE(wrapped.size.width, five.size.width + 2);
  // A last line of two characters and its mark stays as it is.
  const int seven = InkOf("此操作无法撤销", latin_).size.width;
  EXPECT_GT(InkOf("此操作无法撤销再试。", latin_, seven + 2).size.width, five.size.width + 2);
}

TEST_F(SdlTextLayoutTest, ACharacterNoFontDrawsIsReportedOnce) {
  LogCapture log;
  R().SetFontFallbacks(latin_, {});
  EXPECT_NE(R().RenderText("Tip \u2EE0", {latin_, 20, false, 0}), 0u);  // a CJK radical
  EXPECT_NE(R().RenderText("\u2EE0", {latin_, 24, false, 0}), 0u);
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& line) {
                            return line.find("no font draws U+2EE0") != std::string::npos;
                          }),
            1);
}

TEST_F(SdlTextLayoutTest, BrokenUtf8AndBlankTextDoNotBreakTheLabel) {
  EXPECT_NE(R().RenderText(std::string("ok \xff\xfe end", 10), {latin_, 20, false, 0}), 0u);
  EXPECT_NE(R().RenderText("a\n\nb", {latin_, 20, false, 100}), 0u);
  EXPECT_EQ(R().RenderText("", {latin_, 20, false, 0}), 0u);
}

}  // namespace
}  // namespace tessaly
