/*
 * Gives the pages one set of calls for control texts, numbers, list and combo entries, and
 * list-view rows. Searches report -1 when nothing matches, and the data getters report -1 when
 * there is no selection or row. ComboSelectData hands the -1 of a failed search on as the index,
 * which is how it leaves nothing selected.
 */
#include "save/shell/ControlUtilities.h"

#include <charconv>

#include "common/Format.h"
#include "common/Gbk.h"
#include "common/ui/DesktopServices.h"
#include "save/shell/ShellTexts.h"

namespace savewright {

void SetNumberText(s9::ui::Control& control, long long value) {
  // The cast keeps the low 32 bits, so 4294967301 would be shown as 5.
  control.SetText(s9::Format("%d", static_cast<int>(value)));
}

void WriteNumberText(std::string& text, std::int32_t value, int width) {
  // The longest value, -2147483648, takes 11 characters, so the conversion always fits.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::size_t n = static_cast<std::size_t>(end - digits);
  // With width 2, the value 5 gets one space and 120 gets none. Testing width > 0 first keeps a
  // negative width from turning into a huge unsigned one.
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > n ? width - n : 0;
  text.assign(pad, ' ');
  text.append(digits, n);
}

void SetControlText(s9::ui::Control& control, std::string_view text) {
  control.SetText(std::string(text));
}

std::string GetControlText(const s9::ui::Control& control) {
  return s9::CutToWidth(control.Text(), kMaxControlText);
}

long long GetControlNumber(const s9::ui::Control& control) {
  const std::string text = GetControlText(control);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  // One sign at most is taken, so "--5" stops at the second sign and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Unsigned arithmetic wraps, so the low bits stay exact however many digits come.
  std::uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  // Negation wraps as well: "-1" becomes 64 set bits, which GetControlBits cuts to 0xFFFFFFFF.
  return static_cast<long long>(negative ? 0 - value : value);
}

std::uint32_t GetControlBits(const s9::ui::Control& control) {
  return static_cast<std::uint32_t>(GetControlNumber(control));
}

// `index` has to be the position where Add places the text, normally the count before the call;
// otherwise the data lands on another entry.
void ListAddEntry(s9::ui::ListBox& list, int index, std::int64_t data, std::string text) {
  list.Add(std::move(text));
  list.SetItemData(index, data);
}

void ListInsertEntry(s9::ui::ListBox& list, int index, std::int64_t data, std::string text) {
  // Corrected before both calls below, so that the text and its data reach the same entry.
  if (index < 0 || index > list.Count()) index = list.Count();
  list.Insert(index, std::move(text));
  list.SetItemData(index, data);
}

void ListDeleteEntry(s9::ui::ListBox& list, int index) {
  list.Delete(index);
}

void ListClear(s9::ui::ListBox& list) {
  list.Clear();
}

std::int64_t ListSelectedData(const s9::ui::ListBox& list, int* index) {
  const int selected = list.ItemIndex();
  if (index) *index = selected;
  // An entry whose data is -1 looks the same as no selection; a caller that stores such data has
  // to check `index`.
  return selected < 0 ? -1 : list.ItemData(selected);
}

void ListSelect(s9::ui::ListBox& list, int index) {
  list.SetItemIndex(index);
}

void ComboAddEntry(s9::ui::ComboBox& combo, int index, std::int64_t data, std::string text) {
  combo.Add(std::move(text));
  combo.SetItemData(index, data);
}

void ComboClear(s9::ui::ComboBox& combo) {
  combo.Clear();
}

int ComboFindData(const s9::ui::ComboBox& combo, std::int64_t data) {
  for (int row = 0; row < combo.Count(); ++row)
    if (combo.ItemData(row) == data) return row;
  return -1;
}

std::int64_t ComboSelectedData(const s9::ui::ComboBox& combo, int* index) {
  const int selected = combo.ItemIndex();
  if (index) *index = selected;
  return selected < 0 ? -1 : combo.ItemData(selected);
}

std::optional<std::uint32_t> ComboChosenData(const s9::ui::ComboBox& combo) {
  const std::int64_t data = ComboSelectedData(combo);
  // Negative data counts as no choice, while 0 is a valid one.
  if (data < 0) return std::nullopt;
  return static_cast<std::uint32_t>(data);
}

void ComboSelect(s9::ui::ComboBox& combo, int index) {
  combo.SetItemIndex(index);
}

void ComboSelectData(s9::ui::ComboBox& combo, std::int64_t data) {
  ComboSelect(combo, ComboFindData(combo, data));
}

void AddListColumn(s9::ui::ListView& list, std::string text, int width, int index) {
  std::vector<s9::ui::ListViewColumn> columns = list.Columns();
  // An index outside the list means the end: with three columns, 9 becomes 3.
  if (index < 0 || index > static_cast<int>(columns.size()))
    index = static_cast<int>(columns.size());
  columns.insert(columns.begin() + index, s9::ui::ListViewColumn{std::move(text), width, false});
  // The changed set of columns replaces the old one as a whole, in its new order.
  list.ClearColumns();
  for (auto& column : columns) list.AddColumn(std::move(column));
}

void SetListCell(s9::ui::ListView& list, int row, std::string text, int column, std::int64_t data) {
  // Column 0 creates the row, so it has to be set before the row's other columns, and setting it
  // twice inserts two rows. SetListCellText is the call that changes column 0 of an existing row.
  if (column != 0) {
    list.SetCellText(row, column, std::move(text));
    return;
  }
  s9::ui::ListViewItem item;
  item.cells.push_back(std::move(text));
  item.image = row;
  // Since -1 stands for "use the row number", it cannot be stored as item data this way.
  item.data = data == -1 ? row : data;
  list.InsertItem(std::move(item), row);
}

void SetListCellText(s9::ui::ListView& list, int row, int column, std::string text) {
  list.SetCellText(row, column, std::move(text));
}

std::string GetFirstCellText(const s9::ui::ListView& list, int row) {
  return s9::CutToWidth(list.CellText(row, 0), kMaxControlText);
}

std::int64_t ListRowData(const s9::ui::ListView& list, int row) {
  if (row < 0 || row >= list.Count()) return -1;
  return list.ItemData(row);
}

namespace {

int NextRowWith(const s9::ui::ListView& list, int after, unsigned state) {
  // Passing the last result back as `after` walks through the matching rows. The walk must stop at
  // -1, because a negative `after` starts again from the top.
  for (int row = after < 0 ? 0 : after + 1; row < list.Count(); ++row)
    if (list.ItemState(row) & state) return row;
  return -1;
}

}  // namespace

int NextSelectedRow(const s9::ui::ListView& list, int after) {
  return NextRowWith(list, after, s9::ui::kStateSelected);
}

int NextFocusedRow(const s9::ui::ListView& list, int after) {
  return NextRowWith(list, after, s9::ui::kStateFocused);
}

int SelectedRowCount(const s9::ui::ListView& list) {
  return list.SelectedCount();
}

void SelectRow(s9::ui::ListView& list, int row) {
  list.SetItemState(row, s9::ui::kStateSelected, s9::ui::kStateSelected);
}

void FocusRow(s9::ui::ListView& list, int row) {
  list.SetItemState(row, s9::ui::kStateFocused, s9::ui::kStateFocused);
}

void ClearList(s9::ui::ListView& list) {
  list.DeleteAllItems();
}

int ClassifyListNotification(const s9::ui::ListView& list,
                             const s9::ui::ListViewNotification& notification) {
  using Code = s9::ui::ListViewNotification::Code;
  if (notification.from != &list) return 0;
  // The added 1 keeps a click on column 0 apart from the 0 that means no interest.
  if (notification.code == Code::ColumnClick) return notification.column + 1;
  // A row that loses its last state reports a new state of 0 and is passed over, so moving the
  // selection does not count the row left behind.
  if (notification.code == Code::ItemChanged && (notification.changed & s9::ui::kChangedState) &&
      notification.newState != 0)
    return -1;
  return 0;
}

void ReportWindowsError(s9::ui::DesktopServices& services, std::string_view what,
                        unsigned lastError) {
  // The error code comes from the caller, who must fetch it before another Windows call can
  // replace it. `what` is copied because a string_view need not end in the null that "%s" relies
  // on.
  services.MessageBox(s9::Format(kWindowsErrorFormat, std::string(what).c_str(), lastError),
                      kWindowsErrorCaption);
}

void SetTrackBarPos(s9::ui::TrackBar& bar, int position) {
  bar.SetPosition(position);
}

int GetTrackBarPos(const s9::ui::TrackBar& bar) {
  return bar.Position();
}

}  // namespace savewright
