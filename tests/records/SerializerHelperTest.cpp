/*
 * Checks the XML text of records described by field tables, using two local types that between
 * them hold the value forms under test. Writing follows the order of the table and is compared
 * letter by letter; reading accepts the fields in any order and leaves absent ones as constructed.
 * Failures come back as an empty text or no record, together with a log line, so the fixture
 * catches the log.
 */
#include "records/SerializerHelper.h"

#include "RecordsTestSupport.h"
#include "records/CardSuit.h"
#include "records/Position3.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Mixes attributes with a child element, and is used both directly in a list and inside a list of
// lists.
struct Item {
  static constexpr const char* XmlName = "Item";
  std::int32_t Rank = 0;
  std::string Tag;
  std::string Label;
  bool operator==(const Item&) const = default;
  static const XmlFieldTable<Item>& XmlFields() {
    // A function-local static is built on the first call and shared afterwards, so the returned
    // reference stays valid.
    static const auto table = XmlFieldTable<Item>()
                                  .Attribute("Rank", &Item::Rank)
                                  .Attribute("Tag", &Item::Tag)
                                  .Element("Label", &Item::Label);
    return table;
  }
};

struct Sample {
  static constexpr const char* XmlName = "Sample";
  std::int32_t Count = 7;  // a constructed value other than zero shows what reading leaves alone
  // Absent and empty are different values here: the first writes nothing, the second an empty
  // element.
  std::optional<std::string> Note;
  std::vector<std::int32_t> Numbers;
  std::vector<Item> Items;
  std::vector<std::vector<Item>> Groups;
  float Ratio = 0;
  DateTime When;
  CardSuit Suit = CardSuit::Spade;
  Position3 Where;
  std::array<std::int32_t, 4> Slots{};
  std::int64_t Big = 0;
  bool operator==(const Sample&) const = default;
  static const XmlFieldTable<Sample>& XmlFields() {
    // The order of these calls is the order of the elements in the written text, so moving one
    // changes the expected texts below.
    static const auto table = XmlFieldTable<Sample>()
                                  .Element("Count", &Sample::Count)
                                  .Element("Note", &Sample::Note)
                                  .Element("Numbers", &Sample::Numbers)
                                  .Element("Items", &Sample::Items)
                                  .Element("Groups", &Sample::Groups)
                                  .Element("Ratio", &Sample::Ratio)
                                  .Element("When", &Sample::When)
                                  .Element("Suit", &Sample::Suit)
                                  .Element("Where", &Sample::Where)
                                  .Element("Slots", &Sample::Slots)
                                  .Element("Big", &Sample::Big);
    return table;
  }
};

// The values are picked for their edge cases: characters that need escaping, negative numbers, an
// item with empty texts, an empty inner list, and a number too large for 32 bits.
Sample FilledSample() {
  Sample s;
  s.Count = -3;
  s.Note = "a<b & c>\"d'";
  s.Numbers = {4, -5};
  s.Items = {Item{2, "x\"y", "first"}, Item{0, "", ""}};
  s.Groups = {{Item{1, "g", "in"}}, {}};
  s.Ratio = 0.35f;
  s.When = DateTime::FromParts(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc, 1'500'000).value();
  s.Suit = CardSuit::Diamond;
  s.Where = {-201.0f, 126.5f, 0.0f};
  s.Slots = {1, 2, 0, 4};
  s.Big = -9'000'000'000;
  return s;
}

// A list has no wrapper: its field name repeats for each entry. Only in the nested list do the
// inner entries take their type's name, Item. Quotes are escaped in attributes but left alone in
// element text, and no line feed follows the root.
const char* const kFilledSampleXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Sample>\n"
    "  <Count>-3</Count>\n"
    "  <Note>a&lt;b &amp; c&gt;\"d'</Note>\n"
    "  <Numbers>4</Numbers>\n"
    "  <Numbers>-5</Numbers>\n"
    "  <Items Rank=\"2\" Tag=\"x&quot;y\">\n"
    "    <Label>first</Label>\n"
    "  </Items>\n"
    "  <Items Rank=\"0\" Tag=\"\">\n"
    "    <Label />\n"
    "  </Items>\n"
    "  <Groups>\n"
    "    <Item Rank=\"1\" Tag=\"g\">\n"
    "      <Label>in</Label>\n"
    "    </Item>\n"
    "  </Groups>\n"
    "  <Groups />\n"
    "  <Ratio>0.35</Ratio>\n"
    "  <When>2024-07-01T12:00:00.15Z</When>\n"
    "  <Suit>Diamond</Suit>\n"
    "  <Where>\n"
    "    <x>-201</x>\n"
    "    <y>126.5</y>\n"
    "    <z>0</z>\n"
    "  </Where>\n"
    "  <Slots>1</Slots>\n"
    "  <Slots>2</Slots>\n"
    "  <Slots>0</Slots>\n"
    "  <Slots>4</Slots>\n"
    "  <Big>-9000000000</Big>\n"
    "</Sample>";

class SerializerHelperTest : public ::testing::Test {
 protected:
  // Keeps date texts independent of the zone of the machine that runs the tests.
  void SetUp() override { test::UseCentralEuropeanTime(); }
  test::LogCatcher log;
};

TEST_F(SerializerHelperTest, WritesEveryValueFormToTheLetter) {
  EXPECT_EQ(SerializerHelper::Serialize(FilledSample()), kFilledSampleXml);
  EXPECT_EQ(SerializerHelper::Deserialize<Sample>(kFilledSampleXml), FilledSample());
  // Texts stored by earlier versions end with a line feed after the root.
  EXPECT_EQ(SerializerHelper::Deserialize<Sample>(std::string(kFilledSampleXml) + "\r\n"),
            FilledSample());
}

TEST_F(SerializerHelperTest, AbsentTextAndEmptyListsWriteNothing) {
  Sample s;
  // Zero is written out like any other number; leaving it out would make the reader fall back to
  // the constructed 7.
  s.Count = 0;
  EXPECT_EQ(SerializerHelper::Serialize(s),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<Sample>\n"
            "  <Count>0</Count>\n"
            "  <Ratio>0</Ratio>\n"
            "  <When>0001-01-01T00:00:00</When>\n"
            "  <Suit>Spade</Suit>\n"
            "  <Where>\n"
            "    <x>0</x>\n"
            "    <y>0</y>\n"
            "    <z>0</z>\n"
            "  </Where>\n"
            "  <Slots>0</Slots>\n"
            "  <Slots>0</Slots>\n"
            "  <Slots>0</Slots>\n"
            "  <Slots>0</Slots>\n"
            "  <Big>0</Big>\n"
            "</Sample>");
  // An empty text must leave a trace, or it would be read back as absent.
  s.Note = "";
  EXPECT_NE(SerializerHelper::Serialize(s).find("  <Note />\n"), std::string::npos);
}

TEST_F(SerializerHelperTest, ReadsAnyOrderSkipsUnknownsAndKeepsConstructedValues) {
  const char* xml =
      "<Sample xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
      "<Unknown><Count>99</Count></Unknown>"
      "<Numbers>1</Numbers><!-- a comment --><Suit> Heart </Suit>"
      "<Where><z>3</z><x>1</x></Where>"
      "<Numbers>2</Numbers>"
      "<Note><![CDATA[<raw>]]></Note>"
      "<Slots>5</Slots><Slots>6</Slots><Slots>7</Slots><Slots>8</Slots><Slots>9</Slots>"
      "<Ratio>1E-05</Ratio>"
      "</Sample>";
  const auto s = SerializerHelper::Deserialize<Sample>(xml);
  ASSERT_TRUE(s);
  // The Count inside the unknown element is skipped along with its parent, so the constructed
  // value stays.
  EXPECT_EQ(s->Count, 7);
  // List entries are gathered in document order even when other elements stand between them.
  EXPECT_EQ(s->Numbers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(s->Suit, CardSuit::Heart);
  // The missing y keeps its constructed 0 while x and z are read.
  EXPECT_EQ(s->Where, (Position3{1, 0, 3}));
  EXPECT_EQ(s->Note, "<raw>");
  // The array holds four values, and the fifth is dropped without making the document fail.
  EXPECT_EQ(s->Slots, (std::array<std::int32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(s->Ratio, 0.00001f);
  EXPECT_TRUE(s->Items.empty());
  // Unknown elements and surplus entries are not worth a message.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SerializerHelperTest, WhitespaceOfATextIsKept) {
  const auto s = SerializerHelper::Deserialize<Sample>("<Sample><Note>  </Note></Sample>");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Note, "  ");
  Sample lines;
  // XML parsing turns a raw CR LF into a single LF, so this text survives only if the carriage
  // return is written in escaped form.
  lines.Note = "one\r\ntwo\n";
  EXPECT_EQ(SerializerHelper::Deserialize<Sample>(SerializerHelper::Serialize(lines))->Note,
            "one\r\ntwo\n");
}

TEST_F(SerializerHelperTest, DocumentsThatDoNotReadGiveNothingAndALogLine) {
  // One bad value, however deep, fails the whole document instead of giving a half-filled record.
  // Root names are case-sensitive, an empty element is no number, and a suit must be a name: "3"
  // is refused here although the card texts accept numbers.
  const char* cases[] = {
      "",
      "not xml",
      "<Sample><Count>1</Count>",
      "<Other><Count>1</Count></Other>",
      "<sample />",
      "<Sample><Count>1.5</Count></Sample>",
      "<Sample><Count /></Sample>",
      "<Sample><Suit>Joker</Suit></Sample>",
      "<Sample><Suit>3</Suit></Sample>",
      "<Sample><When>yesterday</When></Sample>",
      "<Sample><Items Rank=\"high\" /></Sample>",
      "<Sample><Groups><Item><Label>x</Label></Item><Item Rank=\"\" /></Groups></Sample>",
      "<Sample><Where><x>east</x></Where></Sample>",
      "<Sample><Big>99999999999999999999</Big></Sample>",
  };
  for (const char* xml : cases) {
    // Each document has to produce its own message.
    log.lines.clear();
    EXPECT_FALSE(SerializerHelper::Deserialize<Sample>(xml)) << xml;
    EXPECT_TRUE(log.Contains("Deserialize Sample found error")) << xml;
  }
}

TEST_F(SerializerHelperTest, ARecordThatCannotBeWrittenGivesTheEmptyTextAndALogLine) {
  Sample badSuit;
  // No suit has the number 9, so there is no name to write.
  badSuit.Suit = static_cast<CardSuit>(9);
  Sample badText;
  // XML 1.0 has no way to write this control character, not even as a reference.
  badText.Items = {Item{0, "", std::string("bell\x07")}};
  Sample badDate;
  // One tick before the first representable date.
  badDate.When.Ticks = -1;
  for (const Sample* s : {&badSuit, &badText, &badDate}) {
    log.lines.clear();
    // The bad part may come after good fields, but no partial text is returned.
    EXPECT_EQ(SerializerHelper::Serialize(*s), "");
    EXPECT_TRUE(log.Contains("Serialize Sample found error"));
  }
}

TEST_F(SerializerHelperTest, ARepeatedSingleValueKeepsItsFirstOccurrence) {
  const auto s =
      SerializerHelper::Deserialize<Sample>("<Sample><Count>1</Count><Count>2</Count></Sample>");
  ASSERT_TRUE(s);
  // Repeats add up only for lists and arrays; for a single value the later element is ignored.
  EXPECT_EQ(s->Count, 1);
}

}  // namespace
}  // namespace tessaly
