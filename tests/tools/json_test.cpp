#include "tools/uidrive/Json.h"

#include <gtest/gtest.h>

namespace uidrive {
namespace {

TEST(Json, DumpsCompactValidJson) {
  Json j = Json::Object();
  j.Set("name", Json::String("a\"b\\c"));
  j.Set("n", Json::Number(-42));
  j.Set("ok", Json::Bool(true));
  j.Set("none", Json());
  j.Set("list", Json::Strings({"曹操", ""}));
  j.Set("n", Json::Number(7));  // replaces in place
  EXPECT_EQ(j.Dump(), R"({"name":"a\"b\\c","n":7,"ok":true,"none":null,"list":["曹操",""]})");
}

TEST(Json, EscapesControlsAndReplacesBrokenUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"a\r\nb\tc", R"("a\r\nb\tc")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {"\xCE\xD2", R"("\ufffd\ufffd")"},             // GBK bytes of 我, not UTF-8
      {"ok\xE6\x9B", R"("ok\ufffd\ufffd")"},         // cut sequence
      {"\xC0\xAF", R"("\ufffd\ufffd")"},             // overlong "/"
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},   // a surrogate
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},  // four bytes, valid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Json::String(c.text).Dump(), c.json);
    auto back = Json::Parse(c.json);
    ASSERT_TRUE(back);
  }
}

TEST(Json, ParsesWhatItPrints) {
  const char* texts[] = {
      R"({"a":[1,-2,[true,false,null]],"b":{"c":"d"}})",
      R"(["\u66f9\u64cd","\ud83d\ude00","\/"])",
      "9223372036854775807",
      "-9223372036854775808",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string error;
    auto j = Json::Parse(text, &error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(Json::Parse(j->Dump()), j);
  }
  EXPECT_EQ(Json::Parse(R"(["\u66f9\u64cd"])")->Dump(), R"(["曹操"])");
  EXPECT_EQ(Json::Parse(" [ 1 , 2 ] ")->Dump(), "[1,2]");
}

TEST(Json, RejectsWhatIsNotJson) {
  const char* texts[] = {
      "",        "hello",       "'a'",   "[1,]",          "[1 2]", "{\"a\" 1}",
      "{a:1}",   "\"open",      "1.5",   "1e3",           "01",    "9223372036854775808",
      "\"\\x\"", "\"\\ud800\"", "[1] x", "\"tab\there\"",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(Json, ObjectsCompareWithoutOrderArraysWithOrder) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2})"), Json::Parse(R"({"b":2,"a":1})"));
  EXPECT_NE(Json::Parse(R"({"a":1})"), Json::Parse(R"({"a":1,"b":2})"));
  EXPECT_NE(Json::Parse("[1,2]"), Json::Parse("[2,1]"));
  EXPECT_NE(Json::Parse("\"1\""), Json::Parse("1"));
  EXPECT_NE(Json::Parse("0"), Json::Parse("false"));
}

}  // namespace
}  // namespace uidrive
