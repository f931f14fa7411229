/*
 * Builds deal texts, reads them with DealTextReader::Read and checks the result: a mode and 104
 * cards in text order, or no cards and an error that names the entry at fault. Entries makes a
 * proper deck, a test edits some of it, and Join turns it into the text to read. An error index of
 * -1 blames the text as a whole.
 */
#include "dealtext/DealTextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

// The position in this array is the suit number, both in a text such as 5|1 and as the second
// value of a DealCard.
const char* const kSuits[] = {"Spade", "Heart", "Club", "Diamond"};

// The entries of a mode's deck in building order: runs of ace to king, spades first.
std::vector<std::string> Entries(int mode) {
  std::vector<std::string> entries;
  for (int suit = 0; suit < mode; ++suit) {
    // Suits times runs is 8 for modes 1, 2 and 4, so the deck has 8 × 13 = 104 entries. An entry
    // sits at suit × (8 / mode) × 13 + run × 13 + number - 1: in mode 4 the first five of hearts
    // is at 26 + 4 = 30.
    for (int run = 0; run < 8 / mode; ++run) {
      for (int number = 1; number <= 13; ++number) {
        entries.push_back(std::to_string(number) + "|" + kSuits[suit]);
      }
    }
  }
  return entries;
}

std::string Join(const std::vector<std::string>& entries) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "_" : "") + entries[i];
  return text;
}

TEST(DealTextReaderTest, ReadsNamesAndNumbersInStockOrder) {
  std::vector<std::string> entries = Entries(4);
  entries[0] = "1|0";   // 1|Spade written by suit number
  entries[30] = "5|1";  // 5|Heart likewise
  // Puts the five of hearts at 4 and the five of spades at 30, which shows that the cards keep the
  // order of the text.
  std::swap(entries[4], entries[30]);
  // Blanks and line ends around the whole text are accepted, while a blank inside an entry is
  // refused in the broken texts below.
  DealTextReading deal = DealTextReader::Read(" " + Join(entries) + "\r\n");
  ASSERT_TRUE(deal.ok) << deal.error.Describe();
  EXPECT_EQ(deal.mode, 4);
  ASSERT_EQ(deal.cards.size(), 104u);
  EXPECT_EQ(deal.cards[0], (DealCard{1, 0}));
  EXPECT_EQ(deal.cards[4], (DealCard{5, 1}));
  EXPECT_EQ(deal.cards[30], (DealCard{5, 0}));
  EXPECT_EQ(deal.cards[103], (DealCard{13, 3}));
  EXPECT_EQ(DealTextReader::Entry(deal.cards[4]), "5|Heart");
}

TEST(DealTextReaderTest, TheModeComesFromTheSuitsUnlessItIsGiven) {
  struct Case {
    int deck;
    int given;
    bool ok;
  };
  for (const Case c : {Case{1, 0, true}, Case{2, 0, true}, Case{4, 0, true}, Case{1, 1, true},
                       Case{2, 2, true}, Case{4, 4, true}, Case{1, 2, false}, Case{1, 4, false},
                       Case{2, 1, false}, Case{4, 2, false}, Case{1, 3, false}}) {
    // A given mode of 0 leaves the choice to the reader. A one-suit deck read as mode 2 fails
    // although spades belong to that mode, because it has eight copies of each card where four are
    // allowed.
    DealTextReading deal = DealTextReader::Read(Join(Entries(c.deck)), c.given);
    EXPECT_EQ(deal.ok, c.ok) << "deck " << c.deck << " read as " << c.given;
    EXPECT_EQ(deal.mode, c.ok ? c.deck : 0) << "deck " << c.deck << " read as " << c.given;
    if (!c.ok) {
      EXPECT_TRUE(deal.cards.empty());
    }
  }
}

// Each case edits a proper deck of `mode` and names the entry the reader must blame.
TEST(DealTextReaderTest, RefusesBrokenTextsNamingTheEntry) {
  struct Case {
    const char* what;
    int mode;          // deck the text starts from
    int insist;        // mode given to the reader, 0 to let it guess
    int edit;          // entry to replace, -1 for none
    const char* with;  // replacement text
    const char* tail;  // text appended after the entries
    int index;         // entry blamed, -1 for the whole text
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"too few entries", 1, 0, -1, "", "", -1, "expected 104 entries, found 103"},
      {"too many entries", 1, 0, -1, "", "_1|Spade", -1, "found 105"},
      {"no bar", 2, 0, 17, "5Heart", "", 17, "no '|'"},
      {"two bars", 2, 0, 17, "5||Heart", "", 17, "more than one '|'"},
      {"number zero", 4, 0, 3, "0|Club", "", 3, "number is not 1 to 13"},
      {"number fourteen", 4, 0, 3, "14|Club", "", 3, "number is not 1 to 13"},
      {"number with a plus sign", 4, 0, 3, "+4|Club", "", 3, "number is not 1 to 13"},
      {"number with a minus sign", 4, 0, 3, "-4|Club", "", 3, "number is not 1 to 13"},
      {"number not decimal", 4, 0, 3, "x|Club", "", 3, "number is not 1 to 13"},
      {"number with a blank", 4, 0, 3, " 4|Club", "", 3, "number is not 1 to 13"},
      {"missing number", 4, 0, 3, "|Club", "", 3, "number is not 1 to 13"},
      {"misspelt suit", 4, 0, 9, "10|Spades", "", 9, "unknown suit"},
      {"suit number out of range", 4, 0, 9, "10|4", "", 9, "unknown suit"},
      {"lower-case suit", 4, 0, 9, "10|spade", "", 9, "unknown suit"},
      {"suit with a blank", 4, 0, 9, "10|Spade ", "", 9, "unknown suit"},
      {"missing suit", 4, 0, 9, "10|", "", 9, "unknown suit"},
      {"empty entry in the middle", 1, 0, 50, "", "", 50, "empty entry"},
      {"separator after the last entry", 1, 0, -1, "", "_", 104, "empty entry"},
      {"heart in a one-suit deck", 1, 1, 60, "3|Heart", "", 60, "Heart is not in the 1-suit deck"},
      {"club in a two-suit deck", 2, 2, 60, "3|Club", "", 60, "Club is not in the 2-suit deck"},
      {"a ninth king of spades", 1, 0, 0, "13|Spade", "", 103, "more copies than the 1-suit"},
      {"a fifth ace of spades", 2, 0, 60, "1|Spade", "", 60, "more copies than the 2-suit"},
      {"a third seven of clubs", 4, 0, 0, "7|Club", "", 71, "more copies than the 4-suit"},
      {"a mode the game does not play", 1, 3, -1, "", "", -1, "mode 3 is not 1, 2 or 4"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> entries = Entries(c.mode);
    // This case is found by its name, so the two strings must stay the same.
    if (std::string(c.what) == "too few entries") entries.pop_back();
    if (c.edit >= 0) entries[c.edit] = c.with;
    // For too many copies the blame falls on the entry that exceeds the limit, not on the edited
    // one. With entry 0 made a seven of clubs in mode 4, the deck's own sevens at 58 and 71 are
    // the second and third, so 71 is blamed.
    DealTextReading deal = DealTextReader::Read(Join(entries) + c.tail, c.insist);
    EXPECT_FALSE(deal.ok) << c.what;
    EXPECT_TRUE(deal.cards.empty()) << c.what;
    EXPECT_EQ(deal.error.index, c.index) << c.what << ": " << deal.error.Describe();
    EXPECT_NE(deal.error.Describe().find(c.reason), std::string::npos)
        << c.what << ": " << deal.error.Describe();
    // A trailing separator is blamed at index 104, one past the last element here, so there is no
    // entry to look for in the message.
    if (c.index >= 0 && c.index < static_cast<int>(entries.size())) {
      EXPECT_NE(deal.error.Describe().find("\"" + entries[c.index] + "\""), std::string::npos)
          << c.what << ": the message quotes the entry";
    }
  }
}

// A server's garbage ends up in a log line: the quoted entry shows its bytes escaped and cut.
TEST(DealTextReaderTest, TheMessageQuotesGarbageSafely) {
  std::string garbage = "\x1b[2J\x07\xff\xfe";
  garbage += std::string(200, 'Z');
  const std::string message = DealTextReader::Read(garbage).error.Describe();
  EXPECT_NE(message.find("\"\\x1B[2J\\x07\\xFF\\xFEZZZ"), std::string::npos) << message;
  // The garbage is 207 bytes long, so a message this short proves that the quote was cut.
  EXPECT_LT(message.size(), 120u) << message;
  // The two bounds reject bytes from 0x80 up whether char is signed or not.
  for (char ch : message) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << message;
}

TEST(DealTextReaderTest, EmptyAndBlankTextsAreRefused) {
  // The first two are empty once trimmed, and the lone separator stands between two empty entries.
  for (const char* text : {"", "   \n", "_"}) {
    DealTextReading deal = DealTextReader::Read(text);
    EXPECT_FALSE(deal.ok) << '"' << text << '"';
    EXPECT_NE(deal.error.reason.find("empty entry"), std::string::npos) << deal.error.Describe();
  }
}

}  // namespace
}  // namespace tessaly
