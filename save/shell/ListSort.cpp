#include "save/shell/ListSort.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/Gbk.h"
#include "common/Utf8.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {
namespace {

long long ReadInteger(std::string_view text) {
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Far beyond any cell: the digits after it are not read. A digit that
  // would overflow the value leaves it at the largest one instead.
  constexpr long long kLimit = 1LL << 62;
  constexpr long long kLargest = std::numeric_limits<long long>::max();
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value >= kLimit) continue;
    const int digit = text[i] - '0';
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return negative ? -value : value;
}

int CompareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Texts are UTF-8 inside the program but the order people expect is the GBK
// byte order the lists were built for. Equal UTF-8 prefixes are equal in GBK,
// so only the rest from the first differing character needs converting.
int CompareAsGbk(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() || i == b.size()) return CompareBytes(a.substr(i), b.substr(i));
  const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
  if (x < 0x80 && y < 0x80) return x < y ? -1 : 1;
  auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  while (i > 0 && (continuation(a[i]) || continuation(b[i]))) --i;
  return CompareBytes(s9::Utf8ToGbk(a.substr(i)), s9::Utf8ToGbk(b.substr(i)));
}

// A cell's text as the sort compares it, made once per sort rather than on
// every comparison. Numbers are read as CompareCells reads them. A text of
// whole UTF-8 characters keeps its GBK bytes: for two such texts, comparing
// the bytes gives what CompareAsGbk gives, since each character converts on
// its own and to at least one byte. A text with broken UTF-8 compares with
// any other as CompareAsGbk does.
struct SortKey {
  long long number = 0;
  bool whole = false;
  std::string text;
  std::string gbk;  // when whole
};

bool WholeUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (s9::NextCodePoint(text, pos) == s9::kInvalidCodePoint) return false;
  return true;
}

SortKey MakeKey(std::string_view text, bool numeric) {
  SortKey key;
  if (numeric) {
    key.number = ReadInteger(text);
    return key;
  }
  key.text = text;
  key.whole = WholeUtf8(text);
  if (key.whole) key.gbk = s9::Utf8ToGbk(text);
  return key;
}

int CompareKeys(const SortKey& a, const SortKey& b, bool numeric) {
  if (numeric) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  if (a.whole && b.whole) return CompareBytes(a.gbk, b.gbk);
  return CompareAsGbk(a.text, b.text);
}

// The rows' keys, first..last, moving as the rows move.
struct SortRange {
  s9::ui::ListView& list;
  std::vector<SortKey>& keys;
  int first;  // the row of keys[0]
  bool numeric;

  const SortKey& Key(int row) const { return keys[row - first]; }
  void Swap(int a, int b) {
    std::swap(keys[a - first], keys[b - first]);
    list.SwapItems(a, b);
  }
};

void SortRows(SortRange& range, bool ascending, int first, int last) {
  // The pivot is a copy: it does not move with the rows.
  const SortKey pivot = range.Key((first + last) / 2);
  const bool numeric = range.numeric;
  const int before = ascending ? -1 : 1;
  int left = first, right = last;
  while (left <= right) {
    while (left < last && CompareKeys(range.Key(left), pivot, numeric) == before) ++left;
    while (right > first && CompareKeys(range.Key(right), pivot, numeric) == -before) --right;
    if (right < left) break;
    if (CompareKeys(range.Key(left), range.Key(right), numeric) != 0) range.Swap(left, right);
    ++left;
    --right;
  }
  if (first < right) SortRows(range, ascending, first, right);
  if (left < last) SortRows(range, ascending, left, last);
}

}  // namespace

int CompareCells(std::string_view a, std::string_view b, bool numeric) {
  if (!numeric) return CompareAsGbk(a, b);
  const long long x = ReadInteger(a), y = ReadInteger(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

void SortListByColumn(s9::ui::ListView& list, int column, bool ascending, int first, int last,
                      bool numeric) {
  if (column < 0 || column >= static_cast<int>(list.Columns().size())) return;
  if (last == -1) last = list.Count() - 1;
  if (first < 0 || last >= list.Count() || first >= last) return;
  std::vector<SortKey> keys;
  keys.reserve(last - first + 1);
  for (int row = first; row <= last; ++row)
    keys.push_back(MakeKey(list.CellText(row, column), numeric));
  SortRange range{list, keys, first, numeric};
  SortRows(range, ascending, first, last);
}

void SortOnColumnClick(s9::ui::ListView& list, ListSortMemory& memory, int column, bool numeric) {
  const bool ascending = column == memory.column && !memory.ascending;
  SortListByColumn(list, column, ascending, 0, -1, numeric);
  memory = {column, ascending};
}

bool SortOrSelectionChange(s9::ui::ListView& list, const s9::ui::ListViewNotification& notification,
                           ListSortMemory& memory, bool (*isNumeric)(int column)) {
  const int kind = ClassifyListNotification(list, notification);
  if (kind > 0) SortOnColumnClick(list, memory, kind - 1, isNumeric(kind - 1));
  return kind < 0;
}

}  // namespace savewright
