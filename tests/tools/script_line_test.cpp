/*
 * Tests how a script line is cut into words, from blanks and quotes to comments and the raw rest
 * of a line. SplitWords gives the words at once or an error with a column, while ScriptLine hands
 * them out one by one through Next. QuoteWord is held to be the inverse of SplitWords for a single
 * word.
 */
#include "tools/uidrive/ScriptLine.h"

#include <gtest/gtest.h>

namespace uidrive {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptLine, SplitsWordsAndReadsQuotes) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"click  ListBoxWJ\t3", {"click", "ListBoxWJ", "3"}},
      {"type Edit1 \"two words\"", {"type", "Edit1", "two words"}},
      {"type Edit1 \"\"", {"type", "Edit1", ""}},
      {R"(type E "say \"hi\"")", {"type", "E", "say \"hi\""}},
      {R"(type E "a\\b")", {"type", "E", "a\\b"}},
      // Other backslashes stay, so paths read as written.
      {R"(answer open "C:\game\D_Sce001.s9")", {"answer", "open", R"(C:\game\D_Sce001.s9)"}},
      {R"(answer open C:\x)", {"answer", "open", R"(C:\x)"}},
      {"type E 曹操", {"type", "E", "曹操"}},
      {"  trailing   ", {"trailing"}},
      {"print a#b", {"print", "a#b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    auto words = SplitWords(c.line, &error);
    ASSERT_TRUE(words) << error;
    EXPECT_EQ(*words, c.words);
  }
}

TEST(ScriptLine, ReportsBadQuoting) {
  std::string error;
  EXPECT_FALSE(SplitWords("type E \"open", &error));
  // Columns count from 1 and name the opening quote here, the closing one in the next case.
  EXPECT_EQ(error, "unclosed quote at column 8");
  EXPECT_FALSE(SplitWords("type E \"a\"b", &error));
  EXPECT_EQ(error, "no blank after the quote closed at column 10");
  // The backslash takes the last quote into the word, so the quote is never closed.
  EXPECT_FALSE(SplitWords(R"(type E "ends in \")", &error));
}

TEST(ScriptLine, CommentsAndBlankLinesAreEmpty) {
  EXPECT_TRUE(ScriptLine("").Empty());
  EXPECT_TRUE(ScriptLine(" \t ").Empty());
  EXPECT_TRUE(ScriptLine("# click Button1").Empty());
  EXPECT_TRUE(ScriptLine("   # indented").Empty());
  EXPECT_FALSE(ScriptLine("click #1").Empty());
}

TEST(ScriptLine, RestIsTheRawTextAfterTheWordsRead) {
  ScriptLine line(R"(expect  L items ["a b", "c\"d"]   )");
  line.Next();
  line.Next();
  line.Next();
  // Quotes and escapes stay as written; just the blanks around the text are dropped.
  EXPECT_EQ(line.Rest(), R"(["a b", "c\"d"])");
}

TEST(ScriptLine, QuotedWordsReadBack) {
  for (std::string word : {"plain", "", "two words", "q\"uote", "back\\slash", "#hash", "曹 操"}) {
    SCOPED_TRACE(word);
    auto words = SplitWords("x " + QuoteWord(word), nullptr);
    ASSERT_TRUE(words);
    // The size shows that an empty word is not lost and a blank does not split one.
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[1], word);
  }
}

}  // namespace
}  // namespace uidrive
