/*
 * Checks DumpJson, ParseJson and SameJson against fixed texts. Printed text has to parse, and a
 * parsed value has to survive being printed and read again. Broken UTF-8 is repaired on printing,
 * while malformed text is refused on parsing, with a message. SameJson ignores the order of keys
 * but not that of array items.
 */
#include "tools/uidrive/Json.h"

#include <gtest/gtest.h>

namespace uidrive {
namespace {

TEST(Json, DumpsCompactValidJsonInInsertionOrder) {
  Json j = Json::object();
  j["name"] = "a\"b\\c";
  j["n"] = -42;
  j["ok"] = true;
  j["none"] = nullptr;
  j["list"] = std::vector<std::string>{"曹操", ""};
  j["n"] = 7;  // replaces in place
  // The second write to n keeps its place after name, so 7 is printed there and not at the end.
  EXPECT_EQ(DumpJson(j), R"({"name":"a\"b\\c","n":7,"ok":true,"none":null,"list":["曹操",""]})");
}

TEST(Json, EscapesControlsAndReplacesBrokenUtf8) {
  const std::string square = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    std::string text;
    std::string json;
  };
  // Bytes that start no valid sequence cost one U+FFFD each, so the surrogate gives three; a good
  // start cut short, E6 9B, gives one for both bytes.
  const Case cases[] = {
      {"a\r\nb\tc", R"("a\r\nb\tc")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {"\xCE\xD2", "\"" + square + square + "\""},               // GBK bytes of 我, not UTF-8
      {"ok\xE6\x9B", "\"ok" + square + "\""},                    // cut sequence
      {"\xC0\xAF", "\"" + square + square + "\""},               // overlong "/"
      {"\xED\xA0\x80", "\"" + square + square + square + "\""},  // a surrogate
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},              // four bytes, valid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(DumpJson(Json(c.text)), c.json);
    EXPECT_TRUE(ParseJson(c.json));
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
    auto j = ParseJson(text, &error);
    ASSERT_TRUE(j) << error;
    // j holds a value here, so equality also proves that the printed text parsed.
    EXPECT_EQ(ParseJson(DumpJson(*j)), j);
  }
  EXPECT_EQ(DumpJson(*ParseJson(R"(["\u66f9\u64cd"])")), R"(["曹操"])");
  EXPECT_EQ(DumpJson(*ParseJson(" [ 1 , 2 ] ")), "[1,2]");
}

TEST(Json, RejectsWhatIsNotJsonOrNotWhole) {
  // 1.5, 1e3 and [[0.5]] are valid JSON but refused all the same, as numbers must be whole.
  const char* texts[] = {
      "",    "hello", "'a'", "[1,]",    "[1 2]",       "{\"a\" 1}", "{a:1}",         "\"open",
      "1.5", "1e3",   "01",  "\"\\x\"", "\"\\ud800\"", "[1] x",     "\"tab\there\"", "[[0.5]]",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(Json, ObjectsCompareWithoutOrderArraysWithOrder) {
  auto same = [](const char* a, const char* b) { return SameJson(*ParseJson(a), *ParseJson(b)); };
  EXPECT_TRUE(same(R"({"a":1,"b":2})", R"({"b":2,"a":1})"));
  EXPECT_TRUE(same(R"([{"a":1,"b":[2]}])", R"([{"b":[2],"a":1}])"));
  EXPECT_FALSE(same(R"({"a":1})", R"({"a":1,"b":2})"));
  EXPECT_FALSE(same("[1,2]", "[2,1]"));
  EXPECT_FALSE(same("\"1\"", "1"));
  EXPECT_FALSE(same("0", "false"));
}

}  // namespace
}  // namespace uidrive
