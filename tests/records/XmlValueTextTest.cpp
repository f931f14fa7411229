/*
 * Pins how XML values turn into text and back: floats, whole numbers, truth values and the
 * characters that XML text may hold. The parsers return whether they accepted the text and hand
 * the value over through their second argument. Larger sets of cases are tables whose text is also
 * the failure message, so a failing row names itself.
 */
#include "records/XmlValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaly {
namespace {

TEST(XmlValueTextTest, FloatsTakeTheShortestFormThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // The text has as few digits as still read back to the same float. Floats near 123456792 lie 8
  // apart, so the shorter 123456790 is enough to find it again.
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {126.0f, "126"},
      {-201.0f, "-201"},
      {0.35f, "0.35"},
      {-12.5f, "-12.5"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1234567.0f, "1234567"},
      // Whole numbers stay plain up to nine digits, then switch to an exponent.
      {1e7f, "10000000"},
      {12345678.0f, "12345678"},
      {16777216.0f, "16777216"},
      {1e8f, "100000000"},
      {123456792.0f, "123456790"},
      {987654336.0f, "987654340"},
      {1e9f, "1E+09"},
      {-1.5e10f, "-1.5E+10"},
      {1234567954432.0f, "1.234568E+12"},
      {3.4028235e38f, "3.4028235E+38"},
      {1.5e-45f, "1E-45"},
      {1.17549435e-38f, "1.1754944E-38"},
      {720.25f, "720.25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatXmlFloat(c.value), c.text) << c.text;
    float back = 0;
    ASSERT_TRUE(ParseXmlFloat(c.text, back)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
    // -0.0f == 0.0f holds, so without comparing the sign bit a lost minus on "-0" would go
    // unnoticed.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
  }
}

TEST(XmlValueTextTest, FloatSpecialValuesUseTheSchemaNames) {
  EXPECT_EQ(FormatXmlFloat(std::numeric_limits<float>::infinity()), "INF");
  EXPECT_EQ(FormatXmlFloat(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(FormatXmlFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
  float value = 0;
  EXPECT_TRUE(ParseXmlFloat(" -INF ", value));
  EXPECT_TRUE(std::isinf(value) && value < 0);
  EXPECT_TRUE(ParseXmlFloat("NaN", value));
  // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(value));
}

TEST(XmlValueTextTest, FloatReaderRejectsWhatIsNotANumber) {
  for (const char* text :
       {"", " ", "inf", "nan", "1,5", "1.5f", "0x10", "--1", "+-1", "1e", "abc", "1 2"}) {
    // The 7 is a marker: a rejected text must leave the caller's variable as it was.
    float value = 7;
    EXPECT_FALSE(ParseXmlFloat(text, value)) << text;
    EXPECT_EQ(value, 7) << text;
  }
  float value = 0;
  EXPECT_TRUE(ParseXmlFloat("+2.5", value));
  EXPECT_EQ(value, 2.5f);
  // Too large for a float, whose limit is about 3.4e38, but still a number: it is accepted and
  // becomes infinity.
  EXPECT_TRUE(ParseXmlFloat("1e50", value));
  EXPECT_TRUE(std::isinf(value));
}

TEST(XmlValueTextTest, WholeNumbersReadWithinTheirRange) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"-2", true, -2},
      {" 42\n", true, 42},
      {"+7", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"12a", false, 0},
      {"+-3", false, 0},
      {"- 3", false, 0},
  };
  for (const auto& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseXmlInt32(c.text, value), c.ok) << c.text;
    // In rejected rows the value column is only a filler and is not compared.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  std::int64_t wide = 0;
  EXPECT_TRUE(ParseXmlInt64("-9223372036854775808", wide));
  EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(FormatXmlInt(-5), "-5");
}

TEST(XmlValueTextTest, TruthValues) {
  bool value = false;
  EXPECT_TRUE(ParseXmlBool("true", value) && value);
  EXPECT_TRUE(ParseXmlBool(" 0 ", value) && !value);
  EXPECT_TRUE(ParseXmlBool("1", value) && value);
  // ParseXmlBool wants lower case and also takes 1 and 0; ParseAnyCaseBool ignores case but takes
  // no digits.
  EXPECT_FALSE(ParseXmlBool("True", value));
  EXPECT_FALSE(ParseXmlBool("yes", value));
  EXPECT_TRUE(ParseAnyCaseBool("TRUE", value) && value);
  EXPECT_TRUE(ParseAnyCaseBool("False", value) && !value);
  EXPECT_FALSE(ParseAnyCaseBool("1", value));
  EXPECT_EQ(FormatXmlBool(true), "true");
}

TEST(XmlValueTextTest, OnlyWellFormedXmlCharactersAreValidText) {
  EXPECT_TRUE(IsValidXmlText("plain & <escaped> \t\n\r"));
  EXPECT_TRUE(IsValidXmlText("\xE2\x99\xA0 \xF0\x9F\x82\xA1"));  // spade, ace of spades card
  // The explicit length keeps the zero byte; from the literal alone the string would end at "nul"
  // and be valid.
  EXPECT_FALSE(IsValidXmlText(std::string("nul\0", 4)));
  EXPECT_FALSE(IsValidXmlText("bell\x07"));
  EXPECT_FALSE(IsValidXmlText("\xC3"));          // cut short
  EXPECT_FALSE(IsValidXmlText("\xC0\xAF"));      // overlong
  EXPECT_FALSE(IsValidXmlText("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(IsValidXmlText("\xEF\xBF\xBE"));  // U+FFFE
  // C3 opens a two-byte sequence that z cannot continue, so that one byte becomes U+FFFD while the
  // z and the spade stay.
  EXPECT_EQ(RepairUtf8("a\xC3z\xE2\x99\xA0"), "a\xEF\xBF\xBDz\xE2\x99\xA0");
}

}  // namespace
}  // namespace tessaly
