/*
 * Checks how field descriptions map values onto the bytes of a record. The constants lay out one
 * 20-byte record that the tests share: single values, bit groups, an array, flags, a text and a
 * named value. The first tests read and write fields directly and look at the raw bytes, including
 * neighbours that must not change. The last one goes through a table, from a kind's name to a
 * record in a document and from a text such as "triple[2]" to a field and element.
 */
#include "common/FieldTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace s9 {
namespace {

constexpr ValueName kColours[] = {{0, "red"}, {16, "green"}};
std::span<const ValueName> Colours() {
  return kColours;
}

constexpr Field kWord = Unsigned("word", 0, 2);
constexpr Field kSmall = Signed("small", 2, 1, -128, 127);
// This field and the next share byte 3: bits 0 to 3 here, bits 4 to 6 there. Bit 7 belongs to
// neither.
constexpr Field kLow = Bits("low", 3, 0, 4);
constexpr Field kMiddle = Bits("middle", 3, 4, 3);
// Three elements, two bytes apart: element 2 starts at 4 + 2 * 2 = 8.
constexpr Field kTriple = Array(Unsigned("triple", 4, 2), 3, 2);
// Twelve flags over two bytes: flag 9 is bit 1 of byte 11, so clearing it turns 0xFF into 0xFD.
constexpr Field kSet = Flags("set", 10, 12);
constexpr Field kName = Text("name", 12, 4);
constexpr Field kColour = Named(Unsigned("colour", 16, 1), Colours);
// Three bytes hold 24 bits, so -3 is stored as FD FF FF and needs its sign extended when read.
constexpr Field kWide = Signed("wide", 17, 3, -8'388'608, 8'388'607);
constexpr const Field* kFields[] = {&kWord, &kSmall, &kLow,    &kMiddle, &kTriple,
                                    &kSet,  &kName,  &kColour, &kWide};

TEST(FieldTable, ReadsAndWritesEachFormInItsOwnBitsOnly) {
  struct Case {
    const Field* field;
    int element;
    std::int64_t value;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;  // after writing on 0xFF
  };
  const Case cases[] = {
      {&kWord, 0, 0x1234, {{0, 0x34}, {1, 0x12}, {2, 0xFF}}},
      {&kSmall, 0, -2, {{2, 0xFE}}},
      {&kLow, 0, 5, {{3, 0xF5}}},
      {&kMiddle, 0, 2, {{3, 0xAF}}},  // bit 7 stays set
      {&kTriple, 2, 0x0102, {{8, 0x02}, {9, 0x01}, {7, 0xFF}}},
      {&kSet, 9, 0, {{11, 0xFD}, {10, 0xFF}}},
      {&kColour, 0, 16, {{16, 16}}},
      {&kWide, 0, -3, {{17, 0xFD}, {18, 0xFF}, {19, 0xFF}}},
  };
  for (const Case& c : cases) {
    // Starting from all ones shows any bit wrongly cleared outside the field. Writing 2 to
    // `middle` gives 1 010 1111, which is 0xAF.
    Bytes record(20, 0xFF);
    WriteField(*c.field, record, c.value, c.element);
    EXPECT_EQ(ReadField(*c.field, record, c.element), c.value) << c.field->name;
    for (auto [at, byte] : c.bytes) EXPECT_EQ(record[at], byte) << c.field->name << " byte " << at;
  }
}

TEST(FieldTable, ValuesAreCutToTheWidthAndSignedFieldsReadBackNegative) {
  Bytes record(20, 0);
  WriteField(kWord, record, 0x12345, 0);
  EXPECT_EQ(ReadField(kWord, record), 0x2345);
  // Five bits go into a four-bit field. If the top one spilled over, `middle` would read 1 instead
  // of 0.
  WriteField(kLow, record, 0x1F, 0);
  EXPECT_EQ(ReadField(kLow, record), 0xF);
  EXPECT_EQ(ReadField(kMiddle, record), 0);
  record[2] = 0x80;
  EXPECT_EQ(ReadField(kSmall, record), -128);
}

TEST(FieldTable, ElementsFlagsAndTextsStayInsideTheirField) {
  Bytes record(20, 0);
  EXPECT_THROW(ReadField(kTriple, record, 3), std::out_of_range);
  EXPECT_THROW(WriteField(kSet, record, 1, 12), std::out_of_range);
  // A field that is no array has element 0 only, and a text field refuses to be read as a number.
  EXPECT_THROW(ReadField(kWord, record, 1), std::out_of_range);
  EXPECT_THROW(ReadField(kName, record), std::out_of_range);

  // Four bytes hold three characters and the closing zero, so "abcdef" is cut to "abc".
  WriteText(kName, record, "abcdef");
  EXPECT_EQ(ReadText(kName, record), "abc");
  EXPECT_EQ(record[15], 0);
  EXPECT_EQ(record[16], 0);  // the next field is untouched
  record[15] = 'x';          // no zero: the text ends with the field
  EXPECT_EQ(ReadText(kName, record), "abcx");
}

TEST(FieldTable, KindsFindRecordsFieldsElementsAndValueNames) {
  // Three records of 20 bytes start at offset 100, so record 2 covers bytes 140 to 159 and the
  // document needs 160.
  static const RecordKind kinds[] = {{"thing", 100, 20, 3, kFields}};
  const FieldTable table{"test", kinds};
  const RecordKind* thing = table.Find("thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(table.Find("Thing"), nullptr);

  Bytes document(160, 0);
  WriteField(kWord, thing->Record(ByteSpan(document), 2), 7);
  EXPECT_EQ(document[140], 7);
  EXPECT_THROW(thing->Record(ByteSpan(document), 3), std::out_of_range);
  // Record 2 is within the count but would run past these 150 bytes, so the size of the document
  // is checked as well.
  Bytes shorter(150, 0);
  EXPECT_THROW(thing->Record(ByteSpan(shorter), 2), std::out_of_range);

  struct Ref {
    const char* text;
    const Field* field;
    int element;
  };
  // A null field marks a text that must be refused. An index on a plain field is refused even when
  // it is 0.
  const Ref refs[] = {
      {"word", &kWord, 0},        {"triple[2]", &kTriple, 2}, {"set[11]", &kSet, 11},
      {"triple[3]", nullptr, 0},  {"word[0]", nullptr, 0},    {"triple[]", nullptr, 0},
      {"triple[1x]", nullptr, 0}, {"triple[-1]", nullptr, 0}, {"nothing", nullptr, 0}};
  for (const Ref& r : refs) {
    const auto ref = thing->FindRef(r.text);
    if (!r.field) {
      EXPECT_FALSE(ref) << r.text;
      continue;
    }
    ASSERT_TRUE(ref) << r.text;
    EXPECT_EQ(ref->field, r.field) << r.text;
    EXPECT_EQ(ref->element, r.element) << r.text;
  }

  EXPECT_EQ(ValueNamed(kColour, "green"), 16);
  EXPECT_EQ(NameOfValue(kColour, 0), "red");
  EXPECT_FALSE(NameOfValue(kColour, 1));
  EXPECT_FALSE(ValueNamed(kWord, "red"));
}

}  // namespace
}  // namespace s9
