#pragma once
// A drop-down list (VCL TComboBox, Win32 COMBOBOX). Setting the index in code
// raises nothing in either toolkit (CB_SETCURSEL). A person's pick runs:
// OnDropDown, the index changes, OnClick and then OnSelect (when set;
// otherwise VCL's OnChange; Win32's CBN_SELCHANGE is OnSelect), OnCloseUp.
// Each entry may carry a colour, which an owner-drawn combo paints, and an
// integer of the program's (Win32 CB_SETITEMDATA), 0 until set.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

// One entry of a bulk append: its text, data and owner-drawn colour.
struct ComboRow {
  std::string_view text;
  std::int64_t data = 0;
  std::optional<Color> color = std::nullopt;
};

class ComboBox : public Control {
 public:
  ComboBox(Control* parent, std::string name) : Control(parent, std::move(name), Kind::ComboBox) {}
  bool CanFocus() const override { return true; }

  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  void SetItems(std::vector<std::string> items);
  void Clear();
  void Add(std::string item, std::optional<Color> color = std::nullopt);
  // As Add, SetItemData and (for a row with a colour) SetItemColor for each
  // row in turn, told to the observers once. The rows' texts must not be
  // the combo's own.
  void AddRows(std::span<const ComboRow> rows);
  // As Clear and then AddRows, but the entries already holding what they
  // would be given are left as they are, so a refill with the same list
  // copies nothing. The rows' texts must not be the combo's own.
  void SetRows(std::span<const ComboRow> rows);
  void SetItem(int row, std::string item);
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  // Owner-drawn colour of an entry, if it has one.
  std::optional<Color> ItemColor(int row) const;
  void SetItemColor(int row, Color color);
  // The entry's data; -1 for a row that does not exist (CB_ERR).
  std::int64_t ItemData(int row) const;
  void SetItemData(int row, std::int64_t data);
  bool OwnerDrawn() const { return ownerDrawn_; }
  void SetOwnerDrawn(bool ownerDrawn) { ownerDrawn_ = ownerDrawn; }
  // Rows the open list shows before it scrolls.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  bool DroppedDown() const { return dropped_; }

  std::function<void()> OnChange;
  std::function<void()> OnSelect;
  std::function<void()> OnDropDown;
  std::function<void()> OnCloseUp;

  // Person's side: open the list, pick `row`, close it.
  void UserChoose(int row);
  // Open and close the list without picking.
  void UserDropDown();

 private:
  void Open();
  void CloseUp();

  std::vector<std::string> items_;
  std::vector<std::optional<Color>> colors_;
  std::vector<std::int64_t> data_;
  int index_ = -1;
  bool ownerDrawn_ = false;
  bool dropped_ = false;
  int dropDownCount_ = 8;
};

}  // namespace s9::ui
