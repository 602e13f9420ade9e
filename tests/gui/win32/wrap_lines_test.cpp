// A label's lines as a word-wrapping label breaks them: at spaces (which the
// break swallows), anywhere next to a Chinese character, and inside a word
// only where nothing else fits. Characters are measured as the pages' fonts
// draw them: an ASCII cell 6 pixels, a Chinese character two cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/win32/WrapLines.h"

namespace s9::win32gui {
namespace {

std::vector<std::wstring> Wrapped(const std::wstring& text, int width) {
  return WrapLines(text, [width](std::wstring_view rest) {
    std::size_t n = 0;
    for (int used = 0; n < rest.size(); ++n) {
      used += rest[n] >= 0x2E80 ? 12 : 6;
      if (used > width) break;
    }
    return n;
  });
}

TEST(WrapLines, BreaksAsAWordWrappingLabelDoes) {
  struct Case {
    std::wstring text;
    int width;
    std::vector<std::wstring> lines;
  };
  const std::vector<Case> cases = {
      // Scenwright's column of field names: one per line, the runs of spaces
      // between them swallowed by the breaks (not lines of their own).
      {L"势力    平民    兵役    士兵", 40, {L"势力", L"平民", L"兵役", L"士兵"}},
      {L"one two three", 48, {L"one two", L"three"}},
      {L"abcdefghij", 24, {L"abcd", L"efgh", L"ij"}},
      {L"最多四行,一行最多十个汉字", 60, {L"最多四行,", L"一行最多十", L"个汉字"}},
      {L"标签:「甲」", 36, {L"标签:", L"「甲」"}},
      {L"第一行\r\n\n第三行", 200, {L"第一行", L"", L"第三行"}},
      {L"", 100, {L""}},
      {L"短", 100, {L"短"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace s9::win32gui
