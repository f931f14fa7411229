/*
 * Checks the stored form of an encrypted text: Base64 cipher text with its own 16-character key
 * inserted into it. The key sits at the total length modulo 16, so DecryptString can find it from
 * the string alone. The tests cover the length arithmetic, round trips, strings made by another
 * AES implementation, and the reason given for each kind of damage.
 */
#include "records/SecurityHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

bool IsBase64Alphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

TEST(SecurityHelperTest, KeyIsSixteenBase64Characters) {
  const std::string key = SecurityHelper::RandomKey();
  // The characters' bytes serve directly as the AES-128 key, which needs exactly 16 of them.
  ASSERT_EQ(key.size(), 16u);
  for (char c : key) EXPECT_TRUE(IsBase64Alphabet(c)) << c;
  EXPECT_NE(SecurityHelper::RandomKey(), key);
}

TEST(SecurityHelperTest, StoredLengthAndKeyPositionFollowTheCipherLength) {
  struct Case {
    std::size_t textLength;
    std::size_t storedLength;
    std::size_t keyAt;
  };
  // Text bytes -> whole 16-byte blocks (a full block of padding on a multiple of 16) -> Base64.
  const Case cases[] = {{0, 40, 8},  {10, 40, 8}, {15, 40, 8},  {16, 60, 12}, {20, 60, 12},
                        {32, 80, 0}, {47, 80, 0}, {48, 104, 8}, {64, 124, 12}};
  for (const auto& c : cases) {
    const std::string text(c.textLength, 'x');
    const std::string stored = SecurityHelper::EncryptString(text);
    ASSERT_EQ(stored.size(), c.storedLength) << c.textLength;
    // Adding 16 characters does not change the remainder, so the stored length gives the same
    // position as the cipher length did.
    EXPECT_EQ(stored.size() % 16, c.keyAt) << c.textLength;
    // The cipher part alone must be padded Base64 of whole blocks.
    std::string cipher = stored;
    cipher.erase(c.keyAt, 16);
    EXPECT_EQ(cipher.size() % 4, 0u);
    EXPECT_EQ(SecurityHelper::DecryptString(stored), text);
  }
}

TEST(SecurityHelperTest, RoundTripsAnyTextAndNeverRepeats) {
  for (const std::string& text :
       {std::string(), std::string("a"), std::string("<?xml version=\"1.0\"?>\n<a />"),
        std::string("\xE2\x99\xA5 hearts \xE2\x99\xA6"), std::string(1000, 'q')}) {
    const std::string first = SecurityHelper::EncryptString(text);
    const std::string second = SecurityHelper::EncryptString(text);
    // Each call draws a new key, so equal texts give different stored strings.
    EXPECT_NE(first, second);
    EXPECT_EQ(SecurityHelper::DecryptString(first), text);
    EXPECT_EQ(SecurityHelper::DecryptString(second), text);
  }
}

TEST(SecurityHelperTest, ReadsStringsMadeByAnotherAesImplementation) {
  // Made with the openssl command line: AES-128-CBC, key = IV = the key characters' bytes,
  // Base64, then the key inserted at L mod 16.
  struct Case {
    const char* stored;
    std::string text;
  };
  const Case cases[] = {
      {"swpnTPqnABCDEFGHabcdefghmKCAOPDvlEnDPQ==", "hello, records"},
      {"r+IZCwYRABCDEFGHabcdefghHWKKp7N79pwIdQ==", ""},
      {"9h7jTF8aOC5f0123456789+/ABCDDrl/SiFOUPl+CYsRK5PZEW/ZnA0n+n0=", std::string(20, 'x')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SecurityHelper::DecryptString(c.stored), c.text) << c.stored;
}

TEST(SecurityHelperTest, MalformedStringsFailWithAReason) {
  const std::string good = "swpnTPqnABCDEFGHabcdefghmKCAOPDvlEnDPQ==";  // "hello, records"
  struct Case {
    std::string stored;
    const char* reason;
  };
  // The total length decides where the key is cut out, so a lost or added character also moves the
  // key. Cutting to 39 characters leaves 23 of cipher text and adding one leaves 25, and neither
  // is a multiple of four. Without the quad, 36 characters put the key at 4, and the remaining 20
  // decode to 13 bytes, less than a block. The last string has 32 bytes, so its key is the first
  // 16, which include two bytes outside ASCII.
  const Case cases[] = {
      {"", "shorter"},
      {"ABCDEFGHabcdefg", "shorter"},
      {"ABCDEFGHabcdefgh", "bad padding"},  // a key and no cipher text
      {"*" + good.substr(1), "not Base64"},
      {good.substr(0, 39), "not Base64"},
      {good + "=", "not Base64"},
      {"swpnTPqnABCDEFGHabcdefghmKCA=PDvlEnDPQ==", "not Base64"},
      {"swpnTPqnBBCDEFGHabcdefghmKCAOPDvlEnDPQ==", "bad padding"},  // another key
      {good.substr(0, 24) + good.substr(28), "bad padding"},        // a quad lost: not whole blocks
      {"abcdefgh\xC3\xA9"
       "BCDEFGHabcdefg12345678",
       "key"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SecurityHelper::DecryptString(c.stored, &error)) << c.stored;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.stored << " -> " << error;
  }
}

}  // namespace
}  // namespace tessaly
