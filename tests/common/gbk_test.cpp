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
            "?a");                    // broken UTF-8
  EXPECT_EQ(GbkToUtf8("\xB2"), "?");  // lone lead byte at the end
  EXPECT_EQ(GbkToUtf8("\xB2\x7F"
                      "a"),
            "?\x7F"
            "a");  // invalid trail: the lead alone is lost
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
