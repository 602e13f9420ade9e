#include "common/Gbk.h"

#include <gtest/gtest.h>

namespace s9 {
namespace {

TEST(Gbk, ChineseRoundTripsThroughGbk) {
  for (const char* text : {"曹操", "三国志", "阿会喃", "襄平 北平", "￥€"}) {
    std::string gbk = Utf8ToGbk(text);
    EXPECT_EQ(GbkToUtf8(gbk), text) << text;
  }
  EXPECT_EQ(Utf8ToGbk("曹操"), "\xB2\xDC\xB2\xD9");
  EXPECT_EQ(Utf8ToGbk("a1"), "a1");
}

TEST(Gbk, WhatGbkLacksBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToGbk("曹😀操"), "\xB2\xDC?\xB2\xD9");
  EXPECT_EQ(Utf8ToGbk("\xFF"
                      "a"),
            "?a");  // broken UTF-8
}

TEST(Gbk, BytesThatAreNoCharacterComeBackAsTheyWere) {
  // Each byte that is no character on its own or with the next is carried
  // as U+F700 + the byte and counts one byte wide.
  struct Case {
    const char* gbk;
    const char* utf8;
  } cases[] = {
      {"\xB2", "\uF7B2"},  // lone lead byte at the end
      {"\xB2\x7F"
       "a",
       "\uF7B2\x7F"
       "a"},                         // invalid trail: the lead stands alone
      {"\xFF\xB2\xDC", "\uF7FF曹"},  // no lead byte at all
      {"\xA2\xA0", "\uF7A2\uF7A0"},  // a pair GBK leaves undefined
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gbk);
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk);
    EXPECT_EQ(GbkWidth(c.utf8), std::string_view(c.gbk).size());
  }
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string tail = std::string("a") + static_cast<char>(b);
    EXPECT_EQ(Utf8ToGbk(GbkToUtf8(tail)), tail) << b;
  }
}

TEST(Gbk, WidthsPadsAndCutsCountGbkBytes) {
  EXPECT_EQ(GbkWidth("曹操"), 4u);
  EXPECT_EQ(GbkWidth("新12"), 4u);
  EXPECT_EQ(GbkWidth("😀"), 1u);  // shown as "?"
  EXPECT_EQ(PadToWidth("蓟", 4), "蓟  ");
  EXPECT_EQ(PadToWidth("阿会喃", 4), "阿会喃");
  EXPECT_EQ(CutToWidth("蓟", 1), "");
  EXPECT_EQ(CutToWidth("曹操abc", 5), "曹操a");
  EXPECT_EQ(CutToWidth("a曹操", 4), "a曹");
  EXPECT_EQ(CutToWidth("abc", 10), "abc");
}

}  // namespace
}  // namespace s9
