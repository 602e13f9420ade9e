#pragma once
// The small senders every page uses on its controls: texts, list-box and
// combo-box entries carrying an integer besides their text, list-view rows,
// enabling groups of controls, and the box for a failed Windows call. They
// take the controls themselves: a page resolves its controls when it is
// built, so no utility meets a missing one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/ui/ComboBox.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "common/ui/TrackBar.h"

namespace s9::ui {
class DesktopServices;
}

namespace savewright {

// Control texts are read into buffers of 256 bytes.
inline constexpr std::size_t kMaxControlText = 255;

void SetNumberText(s9::ui::Control& control, long long value);  // "%d"
// Writes `value` into `text` as "%*d" writes it with `width`: right-aligned
// in at least that many columns, padded with spaces; `text`'s storage is
// reused (the list fills write every number cell this way).
void WriteNumberText(std::string& text, std::int32_t value, int width = 0);
void SetControlText(s9::ui::Control& control, std::string_view text);
// At most 255 GBK bytes of the control's text, never splitting a character.
std::string GetControlText(const s9::ui::Control& control);
// The control's text read as a decimal integer the way atoi reads it (leading
// blanks, a sign, digits up to the first other character; 0 without digits).
// The low 64 bits are exact for any number of digits, so a caller storing the
// low bits of its field stores the number modulo the field's width.
long long GetControlNumber(const s9::ui::Control& control);
// GetControlNumber's low 32 bits: what a record setter that keeps its
// field's low bits is handed.
std::uint32_t GetControlBits(const s9::ui::Control& control);

// Appends the text and gives the entry at position `index` the data.
void ListAddEntry(s9::ui::ListBox& list, int index, std::int64_t data, std::string text);
// Inserts the text at `index` and gives that entry the data.
void ListInsertEntry(s9::ui::ListBox& list, int index, std::int64_t data, std::string text);
void ListDeleteEntry(s9::ui::ListBox& list, int index);
void ListClear(s9::ui::ListBox& list);
// The selected entry's data, -1 when nothing is selected; the selected index
// goes to `index` when asked.
std::int64_t ListSelectedData(const s9::ui::ListBox& list, int* index = nullptr);
void ListSelect(s9::ui::ListBox& list, int index);

void ComboAddEntry(s9::ui::ComboBox& combo, int index, std::int64_t data, std::string text);
void ComboClear(s9::ui::ComboBox& combo);
// The first entry from the top whose data equals `data`, or -1.
int ComboFindData(const s9::ui::ComboBox& combo, std::int64_t data);
std::int64_t ComboSelectedData(const s9::ui::ComboBox& combo, int* index = nullptr);
// The selected entry's data, or nothing when no entry is selected: a field
// whose combo shows no value keeps what it holds.
std::optional<std::uint32_t> ComboChosenData(const s9::ui::ComboBox& combo);
void ComboSelect(s9::ui::ComboBox& combo, int index);
// Selects the first entry whose data equals `data`; nothing when none does.
void ComboSelectData(s9::ui::ComboBox& combo, std::int64_t data);

// A left-aligned column of `width` pixels inserted at `index`.
void AddListColumn(s9::ui::ListView& list, std::string text, int width, int index);
// Column 0 inserts a row at `row` with the text, image = row and item data =
// `data` (row when data is -1); other columns set that cell of the row.
void SetListCell(s9::ui::ListView& list, int row, std::string text, int column,
                 std::int64_t data = -1);
void SetListCellText(s9::ui::ListView& list, int row, int column, std::string text);
// Column 0 of the row, at most 255 GBK bytes.
std::string GetFirstCellText(const s9::ui::ListView& list, int row);
// The row's item data, -1 when the row does not exist.
std::int64_t ListRowData(const s9::ui::ListView& list, int row);
// The next selected (focused) row after `after` (-1 starts at the top), or -1.
int NextSelectedRow(const s9::ui::ListView& list, int after);
int NextFocusedRow(const s9::ui::ListView& list, int after);
int SelectedRowCount(const s9::ui::ListView& list);
void SelectRow(s9::ui::ListView& list, int row);
void FocusRow(s9::ui::ListView& list, int row);
void ClearList(s9::ui::ListView& list);

// 0 for a notification not from `list` or of no interest; the clicked column
// + 1 for a header click; -1 for a state change whose new state is not empty
// (a selection or focus change).
int ClassifyListNotification(const s9::ui::ListView& list,
                             const s9::ui::ListViewNotification& notification);

// "%s failed: GetLastError returned %u\n" in a box captioned "Tell Me This Error".
void ReportWindowsError(s9::ui::DesktopServices& services, std::string_view what,
                        unsigned lastError);

void SetTrackBarPos(s9::ui::TrackBar& bar, int position);
int GetTrackBarPos(const s9::ui::TrackBar& bar);

}  // namespace savewright
