#include "save/shell/ListSort.h"

#include <algorithm>
#include <string>

#include "common/Gbk.h"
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
  constexpr long long kLimit = 1LL << 62;  // far beyond any cell; keeps the sum from overflowing
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < kLimit) value = value * 10 + (text[i] - '0');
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

void SortRows(s9::ui::ListView& list, int column, bool ascending, int first, int last,
              bool numeric) {
  // The pivot is a copy: it does not move with the rows.
  const std::string pivot = list.CellText((first + last) / 2, column);
  auto cell = [&](int row) -> const std::string& { return list.CellText(row, column); };
  const int before = ascending ? -1 : 1;
  int left = first, right = last;
  while (left <= right) {
    while (left < last && CompareCells(cell(left), pivot, numeric) == before) ++left;
    while (right > first && CompareCells(cell(right), pivot, numeric) == -before) --right;
    if (right < left) break;
    if (CompareCells(cell(left), cell(right), numeric) != 0) list.SwapItems(left, right);
    ++left;
    --right;
  }
  if (first < right) SortRows(list, column, ascending, first, right, numeric);
  if (left < last) SortRows(list, column, ascending, left, last, numeric);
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
  SortRows(list, column, ascending, first, last, numeric);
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
